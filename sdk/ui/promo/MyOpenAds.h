#pragma once
// The makers' own full-screen promotions: PopupMyOpenAds shows a given picture whose close button wakes after
// 3 s; MyOpenAdsStaticCtrl is a framework popup that loads its picture and opens its link on a tap.

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/core/MoreGameOb.h"
#include "sdk/ui/screens/BasePopup.h"

#include <functional>
#include <optional>

namespace korvel {

class PopupMyOpenAds : public Component {
public:
    std::optional<MyOpenAdsOb> myads;
    Handle<Button> btClose;
    Handle<Image> imgCircle;
    Handle<Image> imgTick;
    Handle<Image> imgContent;
    std::function<void(int)> _cbShow;

    void initAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow);
    void onclickAds();
    void onClickClose();

protected:
    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

private:
    Routine wakeClose();
    void reportGone();
};

class MyOpenAdsStaticCtrl : public BasePopup {
public:
    bool isClose = true;
    Handle<Object> btCclose;
    Handle<Image> imgBg;
    std::string _link;

    void initAds(bool close, const std::string& imgurl, const std::string& linkstore);
    void onClickAds();

private:
    Routine showClose();
    int m_request = 0;
};

} // namespace korvel
