/*
 * Creates one child object per service under the given root, each carrying a single component; the
 * references that add returns are not kept, so the scene holds the objects.
 */
#include "content/ServicesObjects.h"

#include "platform/scene/Object.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/LogEventManager.h"

namespace velmora {

void addServicesObjects(korvel::Handle<korvel::Object> sdk) {
    korvel::Object::create("ApiManager", sdk)->add<korvel::ApiManager>();
    korvel::Object::create("LogEventManager", sdk)->add<korvel::LogEventManager>();
    korvel::Object::create("AdjustHelper", sdk)->add<korvel::AdjustHelper>();
}

} // namespace velmora
