#pragma once
// The SDK's central singleton, kept across scene loads: start-up, sessions and active days, level reports, the
// splash hand-off, the first-open ad and its guards, the wait overlay.

#include "platform/core/Event.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "sdk/core/MoreGameOb.h"
#include "sdk/services/LevelPassStatus.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace korvel {

class SplashLoadingCtr;
class PopupNoConnectionCtr;
class PopupRateCtl;
class UpdateGameController;

/// Receives a copy of the screen.
using TakeScreenShootCallback = std::function<void(TexturePtr)>;

class SDKManager : public Component {
public:
    static constexpr int kVersionCode = 216;
    static constexpr float kSessionGapSeconds = 1800;

    static Handle<SDKManager> Instance;
    /// Raised with 0 when the first-run screens are done or not needed.
    static Event<int>& CBFinishShowLanAge();
    static inline bool isLogRetenrion = false;

    // Scene settings.
    int IndexSceneLoading = 1;
    bool isAdCanvasSandbox = false;
    bool isDisableLog = false;
    Handle<Object> canvasUpdate;
    Handle<Object> CanvasLoading;
    Handle<Object> PopupShowFirstAds;
    /// The replacement font of keyed texts; empty keeps the type's own. Nothing switches the replacement on.
    std::string fontReplace;
    float fontSize = 1;
    float lineSpacing = 1;

    // Read by other code.
    [[nodiscard]] int counSessionGame() const { return m_counSessionGame; }
    [[nodiscard]] float timeEnterGame() const { return m_timeEnterGame; }
    [[nodiscard]] float timeEnterSession() const { return m_timeEnterSession; }
    [[nodiscard]] int activeDay() const { return m_activeDay; }
    [[nodiscard]] bool flagNewDay() const { return m_flagNewDay; }
    int time4SessionGame = 0;
    float tforCheckSession = -1;
    std::string mediaSource = "unknow";
    std::string mediaCampain = "unknow";
    std::string afAdset = "unknow";
    std::string afAd = "unknow";
    std::string afAdId = "unknow";
    int timeOnline = -1;
    int timeWhenGetOnline = -1;
    bool isCallShowSplash = false;
    Handle<SplashLoadingCtr> splashLoadingCtr;
    Handle<UpdateGameController> updateGameController;
    int totalTimePlayGame = 0;
    int statusCheckFollowPlay = 0;

    // Level reports.
    float duarationPlayLv = 0;
    /// Empty until first set.
    std::optional<std::string> currPlacement;
    void onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                    TypeDif type);
    void onEndGame(LevelPassStatus stateEnd, const std::string& where);
    void onChangePlacement(const std::string& pl);

    // First-open ad, click guard and wait overlay.
    float tcheckFirstShow = 0;
    float tpreCheck = -1;
    bool isAllowShowFirstOpen = true;
    bool isAdsShowFirsted = true;
    int stateShowFirstAds = 0;
    float timeCount4ShowFirstAds = 0;
    int flagTimeScale = 0;
    std::function<void(bool)> CBPauseGame;
    bool isClickAd = false;
    int statusClickAd = 0;
    float tShowWaitShowfull = 0;
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    void onFirstAdShow();
    void onClickAd();
    void showWait4ShowFull();
    void closeWaitShowFull();
    void showWaitCommon();
    void checShowFirst();
    /// Hides the blocking first-open overlay, when there is one.
    void hideFirstAdsOverlay();
    /// A first-open ad ended or failed; the first-run screens that waited for it open now.
    void afterFirstOpenAd();

    // Launch.
    [[nodiscard]] static float getTimeSplash();
    void updateTimeSplash(int timeSplash);
    void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
    void onCloseLangAge(int flag);
    std::string getDeviceId() const;
    void checkShowCMP();
    void ShowCMPiOS();
    void OnLowMemory();
    void changeFrameRate() {}
    /// Copies the screen at the end of the frame and hands it to the callback.
    void Screenshot(TakeScreenShootCallback cb);
    void checkNewSession(const std::string& from, float dt);
    [[nodiscard]] bool isNewDay();

    // Common popups.
    Handle<PopupNoConnectionCtr> PopupLoseConnection;
    Handle<PopupRateCtl> ratePopControl;
    /// True when the level may go on; offline late in the install it shows the no-connection popup instead.
    bool checkConnection(const std::string& title, const std::string& msg);
    void showPopupNotConnection(const std::string& title, const std::string& msg);
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                    const std::string& des);
    bool showRate();
    [[nodiscard]] bool isShowRate(int level) const;

    // More games.
    std::vector<MoreGameOb> listMoreGame;
    void loadMoreGame();
    void saveMoreGame();
    void downMoreGame();

    // Frame-rate watch.
    float deltaTime = 0;
    int countLowFps = 0;
    int countLowFpsCon = 0;
    int countLowFpsCon5 = 0;
    int countVerylow = 0;
    int countVerylowCon = 0;
    int countHighFps = 0;
    float timeTurnEnter = 0;
    float time4countCon5 = 0;
    void calculatorFps();

    void onPause(bool paused) override;
    void onLowMemory() override { OnLowMemory(); }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Routine loginRoutine();
    Routine initNotify();
    Routine clickVetoRoutine();
    Routine allowAfterLinkRoutine();
    Routine takeScreenshot();
    void updateSession();
    void updateLevelDuration();
    void updateFirstOpenWatcher();
    void updateTimeStopRelease();
    void updateWaitOverlay();
    void openFirstRunScreens();
    void setTimeScale(float scale);

    // The first-run screens never open under the first-open ad: while it is up they wait for its end.
    bool m_firstOpenAdUp = false;
    bool m_firstRunWaits = false;

    int m_counSessionGame = 0;
    float m_timeEnterGame = 0;
    float m_timeEnterSession = 0;
    int m_activeDay = 0;
    bool m_flagNewDay = false;
    bool m_isDuplicate = false;
    TakeScreenShootCallback m_screenshotCallback;
};

} // namespace korvel
