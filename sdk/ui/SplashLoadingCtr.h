#pragma once
// The splash: a progress bar and a percentage over the first seconds, while the game scene loads behind it. It
// hands over to the SDK manager once, when the scene has loaded or when it ends without one.

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace korvel {

class SplashLoadingCtr : public Component {
public:
    static constexpr std::string_view kTemplate = "Popup/PopupSplashLoading";
    /// The game scene's build index, as the splash loads it.
    static constexpr int kGameScene = 1;

    /// Seconds after which stateShowSplash becomes 1; stored "cf_show_splash_vn".
    [[nodiscard]] static int CFShowSplashVN();
    static void CFShowSplashVN(int value);
    [[nodiscard]] static int lastDurationVNSplash();
    static void lastDurationVNSplash(int value);

    void showLoading(float time, int isWaitCondition, float minwait);
    void updateTimeSplash(int newTime);
    void onGetConfig() {}

    float perStep = 0;
    Handle<Image> imgFill;
    Handle<Text> txtFill;
    bool isSlide = true;
    int isWaitConfig = 0;
    float toTimeWait = 2;
    float minWait = 2;
    int stateGetCf = 0;
    float timestep1 = 0;
    float timestep2 = 0;
    float timeRun = 0;
    float timer = 0;
    float kTime = 1;
    float tcheckads = 0;
    bool isFinishSplash = false;
    bool isLoadNext = false;
    std::shared_ptr<SceneLoad> asyncLoadNext;
    std::int64_t tShow = 0;
    int stateShowSplash = 0;
    float wFill = 0;
    float xFill = 0;
    float ySizeDelta = 0;

protected:
    void onUpdate() override;

private:
    [[nodiscard]] float progress() const;
    void drawBar(float amount);
    void endOfClock();
    void beginLoad();
    Routine loadRoutine();
    void removeSelf();
};

} // namespace korvel
