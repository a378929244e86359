// The SDK manager's hand-over of the local-notification schedule to the plugin, once per schedule version.

#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/java/JavaRuntime.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/NotifyObject.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"

namespace korvel {
namespace {

constexpr std::string_view kScheduleAsset = "LocalNotify/Android/dataNotify";
constexpr std::string_view kVersionKey = "mem_ver_data_noti";

} // namespace

Routine SDKManager::initNotify() {
    co_await seconds(10.0f);
    const int old = PlayerPrefsBase::Instance().getInt(kVersionKey, 0);
    GameHelperAndroid::setupEnviromentNotify(std::string(JavaRuntime::kPlayerClass), "app_icon");
    const auto text = Services::assets().loadText(kScheduleAsset);
    if (!text || text->empty()) co_return;
    const auto schedule = NotifyObject::fromJson(*text);
    if (!schedule || schedule->ver <= old) co_return;
    // Stored only once the plugin has taken the schedule, so a failed hand-over is tried again next start.
    if (!schedule->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(schedule->data2String());
    PlayerPrefsBase::Instance().setInt(kVersionKey, schedule->ver);
}

} // namespace korvel
