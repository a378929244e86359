/*
 * Drops the shared service instances and clears the service statics in one call, and registers
 * that call with the process teardown as a plain function pointer. A service that gains
 * process-wide state needs its reset added to resetServicesState, or the state survives teardown.
 */
#include "sdk/services/ServicesState.h"

#include "sdk/services/ApiManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/GetPlayerInfo.h"
#include "sdk/services/LogEventApi.h"
#include "sdk/services/LogEventManager.h"
#include "sdk/services/ServerAddresses.h"

#include "platform/core/ProcessState.h"

namespace korvel {

void resetServicesState() {
    FIRhelper::resetStatics();
    AppsFlyerHelperScript::resetStatics();
    LogEventManager::resetStatics();
    LogEventApi::resetInstance();
    GetPlayerInfo::resetInstance();
    PushPlayerInfo::resetInstance();
    ApiManager::Instance.reset();
    ServerAddresses::reset();
}

void enlistServicesState() {
    ProcessState::atTeardown(&resetServicesState);
}

} // namespace korvel
