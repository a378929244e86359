#pragma once
// The billboard templates of the two live in-game advertising providers, one per size: a framed panel on two posts
// and a concrete footing, whose ad surface the client fills. Registered as "AdCanvas/<Provider><Size>".

#include <string>

namespace velmora {

enum class BillboardClient { Gadsme, Adverty };

void registerBillboardTemplates();
/// The template paths of a provider, one per size it serves.
const char* const* billboardTemplatePaths(BillboardClient client, std::size_t& count);

} // namespace velmora
