#pragma once
// The five-star rate popups. PopupRateCtl ends the prompt for good on its rate press and sends the stars;
// RatePopupCtl only asks for the platform review on four stars or more and plays the click sound.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace korvel {

/// The click sound of the SDK's popups; the app hands in its player.
struct SdkSound {
    static inline std::function<void(const std::string& clip, float volume)> play;
    static void click() {
        if (play) play("click", 1);
    }
};

class PopupRateCtl : public Component {
public:
    static constexpr std::string_view kTemplate = "Popup/PopupRate";

    std::array<Handle<Object>, 5> stars;
    int countStar = 0;
    Handle<Button> star1, star2, star3, star4, star5;
    Handle<Button> Rate;
    Handle<Button> Close;

    void onclickStar(int count);
    void onClickRate();
    void onClose();

protected:
    void onCreate() override;
    void onActivate() override;
};

class RatePopupCtl : public Component {
public:
    std::array<Handle<Object>, 5> stars;
    int countStar = 0;

    void onclickStar(int count);
    void onClickRate();
    void onClose();

protected:
    void onActivate() override;
};

} // namespace korvel
