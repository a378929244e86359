#pragma once
// The colour markup of texts: <color=#RRGGBB> (or #RRGGBBAA) ... </color>, nestable. Anything else, and every tag
// when markup is off, is shown as it is written.

#include "platform/ui/TextRasterizer.h"

#include <string_view>
#include <vector>

namespace korvel::markup {

std::vector<TextRun> parse(std::string_view text, Color base, bool enabled);
/// The text as the player reads it, without the tags that markup consumed.
std::string plain(std::string_view text, bool enabled);

} // namespace korvel::markup
