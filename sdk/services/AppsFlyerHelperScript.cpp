#include "sdk/services/AppsFlyerHelperScript.h"

namespace korvel {

Handle<AppsFlyerHelperScript> AppsFlyerHelperScript::Instance;

void AppsFlyerHelperScript::checkStartAF() {}

void AppsFlyerHelperScript::logLevelAchieve(int, std::string_view) {}

} // namespace korvel
