#include "content/ServicesObjects.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventManager.h"

namespace velmora {

void addServicesObjects() {
    auto root = korvel::Object::create("SdkServices");
    root->add<korvel::ApiManager>();
    root->add<korvel::LogEventManager>();
    root->add<korvel::FIRhelper>();
    auto& attribution = root->add<korvel::AppsFlyerHelperScript>();
    attribution.devKey = "velmora-attribution-key";
    attribution.appID = "com.velmora.doruzivudar3a";
    korvel::keepAcrossScenes(*root);
}

} // namespace velmora
