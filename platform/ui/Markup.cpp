/*
 * Splits a text into runs of one colour in a single scan, with a stack holding the colours of the
 * open tags. Text before a recognised tag is flushed in the colour on top of the stack, and the
 * tag itself is skipped. The plain form is joined from the same runs, so both agree on what counts
 * as a tag.
 */
#include "platform/ui/Markup.h"

#include <charconv>

namespace korvel::markup {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

/// Reads "RRGGBB>" or "RRGGBBAA>" at the front; returns the bytes read, or 0 when it is not a colour.
std::size_t readColor(std::string_view text, Color& color) {
    const std::size_t end = text.find('>');
    if (end != 6 && end != 8) return 0;
    unsigned value = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + end, value, 16);
    // Parsing stops at the first character that is not a hex digit, so it must have reached the
    // '>'; "12G456" is refused.
    if (error != std::errc() || at != text.data() + end) return 0;
    // Six digits get a full alpha byte: FF8000 becomes FF8000FF.
    if (end == 6) value = value << 8 | 0xFF;
    color = {static_cast<float>((value >> 24) & 0xFF) / 255.0f, static_cast<float>((value >> 16) & 0xFF) / 255.0f,
             static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f};
    return end + 1;
}

void append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Text that continues in the same colour joins the last run, so a tag that changes nothing
    // does not split it.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

} // namespace

std::vector<TextRun> parse(std::string_view text, Color base, bool enabled) {
    std::vector<TextRun> runs;
    if (!enabled) {
        append(runs, text, base);
        return runs;
    }
    // The base colour is never popped, so the stack always has a top; a closing tag with nothing
    // open stays in the text.
    std::vector<Color> stack{base};
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        Color color;
        std::size_t taken = 0;
        if (text.substr(at).starts_with(kOpen)) {
            if (const std::size_t read = readColor(text.substr(at + kOpen.size()), color)) {
                taken = kOpen.size() + read;
                append(runs, text.substr(start, at - start), stack.back());
                stack.push_back(color);
            }
        } else if (text.substr(at).starts_with(kClose) && stack.size() > 1) {
            taken = kClose.size();
            append(runs, text.substr(start, at - start), stack.back());
            stack.pop_back();
        }
        // No tag here: the scan moves on but start stays, leaving the character in the pending
        // text.
        if (taken == 0) {
            ++at;
            continue;
        }
        at += taken;
        start = at;
    }
    // Flushes the tail; a tag left open colours everything to the end.
    append(runs, text.substr(start), stack.back());
    return runs;
}

std::string plain(std::string_view text, bool enabled) {
    std::string shown;
    for (const auto& run : parse(text, Color(1), enabled)) shown += run.text;
    return shown;
}

} // namespace korvel::markup
