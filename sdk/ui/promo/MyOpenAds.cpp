/*
 * Runs two full-screen promotions whose close buttons stay unavailable at first. PopupMyOpenAds
 * reports to the callback from initAds: 1 when it is activated, 2 when it is deactivated or
 * destroyed. MyOpenAdsStaticCtrl loads its picture asynchronously, so a result may arrive after
 * the popup has changed or gone.
 */
#include "sdk/ui/promo/MyOpenAds.h"

#include "platform/io/Links.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"

namespace korvel {

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow) {
    myads = ad;
    _cbShow = std::move(cbShow);
    if (auto* image = imgContent.tryGet(); image && ad.texture) image->setSprite(ImageLoader::CreateSprite(ad.texture));
}

// The callback must be set before activation, or the 1 is not reported for that showing.
void PopupMyOpenAds::onActivate() {
    if (auto* close = btClose.tryGet()) close->setInteractable(false);
    start(wakeClose());
    if (_cbShow) _cbShow(1);
}

Routine PopupMyOpenAds::wakeClose() {
    co_await seconds(3);
    if (auto* close = btClose.tryGet()) close->setInteractable(true);
}

void PopupMyOpenAds::reportGone() {
    // Emptying the member before the call means that deactivation followed by destruction reports
    // 2 once, and that a callback which closes the popup again finds nothing left to call.
    auto cb = std::move(_cbShow);
    _cbShow = nullptr;
    if (cb) cb(2);
}

void PopupMyOpenAds::onDeactivate() {
    reportGone();
}

void PopupMyOpenAds::onDestroy() {
    reportGone();
}

void PopupMyOpenAds::onclickAds() {
    object().setActive(false);
    if (!myads || myads->gameId.empty()) return;
    auto* helper = GameHelper::Instance.tryGet();
    if (!helper) return;
    // This is a prefix test: an id that begins with http opens as a link, while one such as
    // com.example.game goes to the store.
    if (myads->gameId.rfind("http", 0) == 0)
        helper->gotoLink(myads->gameId);
    else
        helper->gotoStore(myads->gameId);
}

void PopupMyOpenAds::onClickClose() {
    object().setActive(false);
}

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imgurl, const std::string& linkstore) {
    _link = linkstore;
    if (auto* button = btCclose.tryGet()) button->setActive(false);
    if (close) start(showClose());
    // The load below captures this number. After two calls m_request is 2, so the first picture,
    // carrying 1, is ignored even if it lands last.
    const int request = ++m_request;
    Handle<MyOpenAdsStaticCtrl> self(this);
    ImageLoader::loadImageTexture(imgurl, 720, 1280, [self, request](TexturePtr texture) {
        // A popup that has gone, or was given another picture since, keeps what it shows.
        auto* popup = self.tryGet();
        if (!popup || popup->m_request != request || !texture) return;
        if (auto* image = popup->imgBg.tryGet()) image->setSprite(ImageLoader::CreateSprite(texture));
    });
}

Routine MyOpenAdsStaticCtrl::showClose() {
    co_await seconds(3);
    if (auto* button = btCclose.tryGet()) button->setActive(true);
}

void MyOpenAdsStaticCtrl::onClickAds() {
    if (isClose) OnCloseClick();
    if (!_link.empty()) Links::current().openUrl(_link);
}

} // namespace korvel
