/*
 * Runs one native slot: it shows a promoted game until a network ad arrives, renews whichever is
 * on screen and keeps taps to the topmost layer. onStart leads through checkShowStart to getAd,
 * which begins the promo pictures and the network request together; the request's callback then
 * decides which one stays. A promo takes up to two downloads, the content picture first and then
 * the icon if the view shows one. Answers come back through a handle, so they check that the slot
 * still lives. Slots join the shared layer list on activation and leave it on deactivation.
 */
#include "sdk/ads/core/native/AdsNativeWrapper.h"

#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/native/AdsNativeObject.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <array>

namespace korvel {

namespace {

constexpr float kStartRetrySeconds = 0.2f;

} // namespace

std::string_view placementName(E_PlacementNative placement) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
        "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3"};
    // A value outside the 13 entries falls back to nt_default, a negative one included, since the
    // cast turns it into a huge index.
    const auto index = static_cast<std::size_t>(placement);
    return index < kNames.size() ? kNames[index] : "nt_default";
}

void AdsNativeWrapper::resetLayers() {
    listLayerNative.clear();
    dicLayerNative.clear();
}

// Only a rule with flagShow 0 hides the slot; a missing helper or a missing rule lets it show.
bool AdsNativeWrapper::ruleHides() const {
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) return false;
    const auto* rule = ads->getCfAdsPlacement(std::string(placementName(placement)), defaultShow);
    return rule && rule->flagShow == 0;
}

void AdsNativeWrapper::hideView() {
    if (auto* view = adNativeObject.tryGet()) view->object().setActive(false);
}

void AdsNativeWrapper::onActivate() {
    isDestroyed = false;
    checkAddLayer();
    timeRefresh = std::max(timeRefresh, kMinRefreshSeconds);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kMinRefreshWhenEnableSeconds);
    // Before the start has gone through, activation requests nothing and leaves that to onStart.
    // Later activations load a missing ad at once, but renew a loaded one only when
    // timeRefreshWhenEnable has passed.
    if (isStart) {
        const std::int64_t now = SdkUtil::CurrentTimeMilis();
        if (!isLoaed) {
            getAd();
        } else if (now - tLoadAd >= static_cast<std::int64_t>(timeRefreshWhenEnable) * 1000) {
            tLoadAd = now;
            getAd();
        }
    }
    showAds();
}

void AdsNativeWrapper::onStart() {
    tCount4CheckRefresh = 0;
    isLoaed = false;
    isDestroyed = false;
    if (AdsHelper::Instance) {
        isStart = true;
        checkShowStart();
        return;
    }
    // One retry after 0.2 s, not a loop: the slot then goes ahead whether or not the helper
    // exists, and getAd copes with its absence by offering only a promo.
    Handle<AdsNativeWrapper> self(this);
    AdsProcessCB::Enqueue(
        [self] {
            if (auto* live = self.tryGet()) {
                live->isStart = true;
                live->checkShowStart();
            }
        },
        kStartRetrySeconds);
}

void AdsNativeWrapper::checkShowStart() {
    if (timeDelayShow <= 0) return getAd();
    Handle<AdsNativeWrapper> self(this);
    AdsProcessCB::Enqueue(
        [self] {
            if (auto* live = self.tryGet()) live->getAd();
        },
        static_cast<float>(timeDelayShow));
}

void AdsNativeWrapper::onUpdate() {
    if (!isLoaed && !isShowKorvel) return;
    // Checked once per second of game time, not every frame.
    tCount4CheckRefresh += Time::deltaTime();
    if (tCount4CheckRefresh < 1) return;
    tCount4CheckRefresh = 0;
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    if (now - tLoadAd < static_cast<std::int64_t>(timeRefresh) * 1000) return;
    // From -1 the counter needs two seconds of game time to reach 1 again.
    tCount4CheckRefresh = -1;
    // Stamped at the request rather than at the answer, so a refresh that fails waits a full
    // timeRefresh before the next one.
    tLoadAd = now;
    if (isLoaed)
        getAd();
    else
        getPromo();
}

void AdsNativeWrapper::onDeactivate() {
    checkRemoveLayer(false);
}

void AdsNativeWrapper::onDestroy() {
    isDestroyed = true;
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->freeNative(adNativeObject.tryGet());
    checkRemoveLayer(true);
    ttTmpContent.reset();
}

void AdsNativeWrapper::getAd() {
    if (ruleHides()) return hideView();
    if (!isLoaed) {
        // A promo already chosen but not yet shown is loaded again instead of being replaced by a
        // new choice.
        if (!korvelPromo)
            getPromo();
        else if (!isShowKorvel)
            loadAndShowPromo();
        // Set after the promo load, which writes 0. The value 1 marks that a network request
        // follows, and its success turns it into -1, so that promo pictures still downloading are
        // dropped by pushPromoGame.
        statusAllowPushMoromo = 1;
    }
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) return;
    Handle<AdsNativeWrapper> self(this);
    ads->showNative(
        std::string(placementName(placement)), adNativeObject.tryGet(), isLoaed,
        [self](AD_State state) {
            auto* live = self.tryGet();
            if (!live) return;
            if (state == AD_State::AD_LOAD_OK) {
                if (live->statusAllowPushMoromo == 1) live->statusAllowPushMoromo = -1;
                live->isShowKorvel = false;
                live->currTypeAd = 1;
                live->isLoaed = true;
                live->tLoadAd = SdkUtil::CurrentTimeMilis();
                if (auto* view = live->adNativeObject.tryGet()) view->switchAdType(AdsNativeObject::kNetwork);
            } else if (state == AD_State::AD_LOAD_FAIL && !live->isLoaed) {
                // A failed renewal leaves the loaded network ad on screen; only a slot that has
                // none yet turns to a promo.
                live->getPromo();
            }
        },
        defaultShow);
}

void AdsNativeWrapper::loadAd() {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->loadNative(std::string(placementName(placement)), false);
}

void AdsNativeWrapper::tryLoadNative() {
    loadAd();
}

void AdsNativeWrapper::showAds() {
    auto* view = adNativeObject.tryGet();
    if (!view) return;
    if (AdsHelper::Instance && ruleHides()) return view->object().setActive(false);
    view->object().setActive(isLoaed || isShowKorvel);
}

void AdsNativeWrapper::getPromo() {
    if (ruleHides()) return hideView();
    // Without the analytics object there is no catalogue to choose from: the slot keeps what it has.
    if (auto* fir = FIRhelper::Instance.tryGet()) korvelPromo = fir->getGame4Native(static_cast<int>(AdOrientation));
    loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
    if (!korvelPromo || !pictureSource) return;
    statusAllowPushMoromo = 0;
    const bool horizontal = AdOrientation == MyAdNativeOrient::Horizontal;
    const std::string url = horizontal ? korvelPromo->imgH : korvelPromo->imgV;
    Handle<AdsNativeWrapper> self(this);
    PromoGamePtr game = korvelPromo;
    pictureSource(url, horizontal ? 556 : 256, horizontal ? 256 : 292, [self, game](TexturePtr picture) {
        auto* live = self.tryGet();
        if (!live || live->isDestroyed || !picture) return;
        auto* view = live->adNativeObject.tryGet();
        if (view && view->isActiveIcon())
            live->downicGame(picture);
        else
            live->pushPromoGame(game, nullptr, picture);
    });
}

void AdsNativeWrapper::downicGame(TexturePtr ttContent) {
    ttTmpContent = std::move(ttContent);
    if (!korvelPromo || !pictureSource) return;
    Handle<AdsNativeWrapper> self(this);
    // Captured so that the texts and the icon pushed later come from one game, even if korvelPromo
    // changes during the download.
    PromoGamePtr game = korvelPromo;
    pictureSource(game->getImg(0), 100, 100, [self, game](TexturePtr icon) {
        auto* live = self.tryGet();
        if (!live || live->isDestroyed || (!icon && !live->ttTmpContent)) return;
        TexturePtr content = std::move(live->ttTmpContent);
        live->ttTmpContent.reset();
        live->pushPromoGame(game, icon, content);
    });
}

void AdsNativeWrapper::pushPromoGame(const PromoGamePtr& game, TexturePtr ttIcon, TexturePtr ttContent) {
    if (isDestroyed || statusAllowPushMoromo < 0) return;
    // Restarts the refresh interval, so the promo gets its full timeRefresh from the moment it is
    // pushed.
    tLoadAd = SdkUtil::CurrentTimeMilis();
    isShowKorvel = true;
    currTypeAd = 2;
    auto* view = adNativeObject.tryGet();
    if (!view) return;
    view->pushPromoToNative(game, std::move(ttIcon), std::move(ttContent));
    view->switchAdType(AdsNativeObject::kPromo);
}

void AdsNativeWrapper::checkAddLayer() {
    std::shared_ptr<LayerNativeOb> layer;
    if (layerObject > 0) {
        if (const auto it = dicLayerNative.find(layerObject); it != dicLayerNative.end()) {
            // Joining an existing layer does not raise it: it keeps its place in the list, and
            // with that place its claim to taps.
            layer = it->second;
        } else {
            layer = std::make_shared<LayerNativeOb>();
            dicLayerNative[layerObject] = layer;
            listLayerNative.push_back(layer);
        }
    } else {
        layer = std::make_shared<LayerNativeOb>();
        listLayerNative.push_back(layer);
    }
    layer->listNativeOb.push_back(this);
    m_layer = layer;
    arbitrate();
}

void AdsNativeWrapper::checkRemoveLayer(bool /*isDestroy*/) {
    const auto removeFrom = [this](LayerNativeOb& layer) {
        auto& slots = layer.listNativeOb;
        const auto it = std::find_if(slots.begin(), slots.end(),
                                     [this](const Handle<AdsNativeWrapper>& slot) { return slot.tryGet() == this; });
        if (it == slots.end()) return false;
        slots.erase(it);
        return true;
    };
    const auto dropLayer = [](const std::shared_ptr<LayerNativeOb>& layer) { std::erase(listLayerNative, layer); };
    if (layerObject > 0) {
        if (const auto it = dicLayerNative.find(layerObject); it != dicLayerNative.end()) {
            auto layer = it->second;
            removeFrom(*layer);
            // An empty layer must go: as the last one in the list it would count as the top and
            // leave the remaining slots without taps.
            if (layer->listNativeOb.empty()) {
                dicLayerNative.erase(it);
                dropLayer(layer);
            }
            m_layer.reset();
            return arbitrate();
        }
    }
    // Reached by slots with a layer of their own, and by a shared number that is not in the map.
    // Searching from the top finds the newest entry first.
    for (auto it = listLayerNative.rbegin(); it != listLayerNative.rend(); ++it) {
        auto layer = *it;
        if (!removeFrom(*layer)) continue;
        if (layer->listNativeOb.empty()) dropLayer(layer);
        // The erase above may have invalidated the iterator, so the walk has to stop here.
        break;
    }
    m_layer.reset();
    arbitrate();
}

void AdsNativeWrapper::arbitrate() {
    // The end of the list is the top. With layers [A] and [B, C], taps go to B and C alone; when
    // both have left, A gets them back.
    for (std::size_t i = 0; i < listLayerNative.size(); ++i) {
        const bool top = i + 1 == listLayerNative.size();
        for (const auto& slot : listLayerNative[i]->listNativeOb)
            if (auto* live = slot.tryGet())
                if (auto* view = live->adNativeObject.tryGet()) view->setEnableClick(top);
    }
}

} // namespace korvel
