#pragma once
// The templates of the SDK's screens and popups: the managers, the first-run language and age screens, the
// connection, rate and update popups, the own-promotion popups and the cross-promotion tiles.

namespace velmora {

void registerPopupTemplates();

} // namespace velmora
