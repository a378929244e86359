#pragma once
// The splash screen's template: a Velmora card with a progress bar and its percentage.

namespace velmora {

void registerSplashTemplate();

} // namespace velmora
