#pragma once
// Reply records of an older game-server interface and the analytics configuration records. No code fills or reads
// them; they stay so that the stored shapes keep their names.

#include <string>
#include <vector>

namespace korvel {

struct OtherAttack {
    std::string deviceid;
    std::string name;
    std::string userid;
    int type = 0;
};

struct ApiResultOb {
    std::string message;
    int status = 0;
};

struct LogInstallOb {
    std::string message;
    int status = 0;
};

struct BaseBuildingOb {
    int id = 0;
    int level = 0;
    int levellost = 0;
};

struct LoginResultOb {
    int status = 0;
    std::string message;
    int currentcoin = 0;
    int defendwarriorlost = 0;
    int coinlost = 0;
    int attack = 0;
    int world = 0;
    std::vector<BaseBuildingOb> playerbuilding;
    std::vector<OtherAttack> listattack;
};

struct EnemyObject {
    std::string otheruserid;
    std::string otherusername;
    std::string otheruserdeviceid;
    int defendwarrior = 0;
    std::string countrycode;
    int type = 0;
};

struct EnemyRevengerObj {
    std::string name;
    std::string deviceid;
    std::string userid;
    int type = 0;
    int attack = 0;
    int coin = 0;
    int world = 0;
    std::string countrycode;
    int defendwarrior = 0;
    std::vector<BaseBuildingOb> playerbuilding;
};

struct GetListRevengeResult {
    std::vector<EnemyRevengerObj> listattack;
    int status = 0;
};

struct GetOtherResultOb {
    std::vector<EnemyObject> players;
    int status = 0;
    std::string message;
};

/// Ad-unit lists per kind, floor lists and the in-scene and audio keys of one build.
struct AdIdsConfig {
    std::string bannerAdmob, fullAdmob, giftAdmob, openAdmob, nativeAdmob, nativeFullAdmob, nativeClAdmob,
        bannerClAdmob, bannerRectAdmob, fullRwInterAdmob, fullRwRwAdmob, fullImgAdmob, mytargetBanner, mytargetFull,
        mytargetGift, yandexBanner, yandexFull, yandexGift, adcanvasKey, audioKey, audioPlacement, bnNtAdmob,
        rectNtAdmob, nativeIcFullAdmob, immersiveAdmob;
};

struct AdsId {
    std::string appAndroid, appIos, bannerAndroid, bannerIos, fullAndroid, fullIos, giftAndroid, giftIos;
};

/// Per-build settings of an older configuration form.
struct AppConfig {
    std::string gameId, appVersion, platformName, storeLink, policyLink, logLink, testDevice;
    int perPostAdmob = 100, perPostFb = 5;
    int timeSplash = 8, showBanner = 1, showOpenAd = 1;
    std::string stepFull = "cir:3#re:0,10,20", stepGift = "cir:3#re:0", stepBanner = "cir:3#re:0";
    int fullLevelStart = 1, fullInterval = 30, openAdLevelStart = 1, openAdInterval = 30;
    int splashWaitOpenAd = 5, splashWaitFull = 5;
};

} // namespace korvel
