#include "sdk/ui/SplashLoadingCtr.h"

namespace korvel {

void SplashLoadingCtr::onUpdate() {}

} // namespace korvel
