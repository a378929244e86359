/*
 * Runs one decoration: its saved level and price, its upgrade canvas and the change from one model
 * to the next. The canvas offers payment or an ad, and both ways end in UpgradeItem, which saves
 * the new level and price and starts SpawnItem's chain of tweens. finishSwap ends that chain,
 * closes the canvas and shows the new price. m_swapping is set for the time between, and
 * UpgradeFree refuses an ad while it is.
 */
#include "game/screens/estate/Item.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerFacts.h"
#include "game/run/RunRandom.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "game/screens/estate/BuildingController.h"
#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/Glow.h"
#include "platform/animation/TransformTweens.h"
#include "platform/render/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <string>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kBasePrice = 618;
constexpr int kPriceStepPerId = 175;
constexpr float kCanvasOpenSeconds = 0.2f;
constexpr float kCanvasCloseSeconds = 0.5f;
constexpr float kStarsOpenSeconds = 0.4f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kSwapHoldSeconds = 1;
constexpr float kSwapShrinkSeconds = 0.5f;
constexpr float kSwapGrowSeconds = 1;
constexpr float kSwapSettleSeconds = 0.3f;
constexpr int kRankGainLow = 15;
constexpr int kRankGainHigh = 19;

// Item 3 is saved under levelItem3 and price3; changing either text would lose the progress
// players have stored.
std::string levelKey(int id) {
    return "levelItem" + std::to_string(id);
}
std::string priceKey(int id) {
    return "price" + std::to_string(id);
}

void playSound(std::string_view name) {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayOneShot(name, 1);
}

// Looks only at direct children and gives null when none carries a Glow, which the callers test.
Glow* glowOf(const Object& item) {
    for (const auto& child : item.children())
        if (auto* glow = child->get<Glow>()) return glow;
    return nullptr;
}

} // namespace

int Item::levelItem() const {
    // A stored value out of range is pulled in, as the level leads to indices into ItemLevel and
    // imageStar.
    return std::clamp(PlayerPrefsBase::Instance().getInt(levelKey(id), 0), 0, kTopLevel);
}

void Item::setLevelItem(int level) {
    PlayerPrefsBase::Instance().setInt(levelKey(id), level);
}

int Item::price() const {
    // Integer division pairs the ids before their first upgrade: 1 and 2 cost 618, 3 and 4 cost
    // 1236, 5 and 6 cost 1854.
    return PlayerPrefsBase::Instance().getInt(priceKey(id), (id + 1) / 2 * kBasePrice);
}

void Item::setPrice(int value) {
    PlayerPrefsBase::Instance().setInt(priceKey(id), value);
}

void Item::onCreate() {
    if (auto* button = buttonUpgrade.tryGet()) button->onClick.subscribe(*this, &Item::OnButtonUpgrade);
    if (auto* button = buttonUpgradeFree.tryGet()) button->onClick.subscribe(*this, &Item::UpgradeFree);
}

void Item::onActivate() {
    CheckArrow();
    RefreshTextPrice();
    HideCanvasUI();
    CheckItemStar();
}

void Item::CheckArrow() {
    show(m_Arrow, levelItem() < kTopLevel);
}

void Item::RefreshTextPrice() {
    if (auto* text = textPrice.tryGet()) text->setText(std::to_string(price()));
}

// Rebuilds the look from the saved level; at level 0 nothing is replaced.
void Item::CheckItemStar() {
    const int level = levelItem();
    if (level == 1) ItemLevel2();
    if (level == kTopLevel) ItemLevel3();
}

void Item::ItemLevel2() {
    if (levelItem() != 1) return;
    showLevelModel(1);
    lightStar(1);
}

void Item::ItemLevel3() {
    if (levelItem() != kTopLevel) return;
    showLevelModel(2);
    lightStar(1);
    lightStar(2);
    if (auto* button = buttonUpgrade.tryGet()) button->object().setActive(false);
}

void Item::showLevelModel(int level) {
    auto* root = RootItem.tryGet();
    auto* look = ItemLevel[static_cast<std::size_t>(level)].tryGet();
    // Without a root or a model the present look stays, as nothing has been destroyed yet.
    if (!root || !look) return;
    for (const auto& child : root->children()) Object::destroy(child);
    Handle<Object> copy = Object::clone(*look, *root);
    copy->transform().setLocalPosition(look->transform().localPosition());
    copy->transform().setLocalRotation(look->transform().localRotation());
    copy->transform().setLocalScale(look->transform().localScale());
    copy->setActive(true);
}

void Item::lightStar(int index) {
    // Star 0 serves as the sample: its sprite is what a lit star shows.
    auto* lit = imageStar[0].tryGet();
    auto* star = imageStar[static_cast<std::size_t>(index)].tryGet();
    if (lit && star) star->setSprite(lit->sprite());
}

void Item::ShowCanvasUI() {
    isShowUpgrade = true;
    playSound("touch_building_item");
    const bool affordable = gold() >= price();
    show(Money, affordable);
    show(Ads, !affordable);
    if (levelItem() != kTopLevel)
        if (auto* glow = glowOf(object())) glow->OnGlowing();
    // A close still running would scale the same objects the other way, so its tweens end before
    // new ones start.
    for (auto& tween : m_canvasTweens) tween.kill();
    m_canvasTweens.clear();
    if (auto* stars = CanvasStar.tryGet())
        m_canvasTweens.push_back(tweenScale(*stars, 0, kCanvasCloseSeconds).setEase(Ease::Linear));
    if (auto* canvas = CanvasUI.tryGet()) {
        m_canvasTweens.push_back(tweenScale(*canvas, 1, kCanvasOpenSeconds).setEase(Ease::Linear));
        m_canvasTweens.push_back(
            tweenScale(*canvas, 1, kSettleSeconds).setEase(Ease::Linear).setDelay(kCanvasOpenSeconds));
        m_canvasTweens.push_back(
            tweenScale(*canvas, 1, kSettleSeconds).setEase(Ease::Linear).setDelay(kCanvasOpenSeconds + kSettleSeconds));
    }
}

void Item::HideCanvasUI() {
    isShowUpgrade = false;
    if (levelItem() != kTopLevel)
        if (auto* glow = glowOf(object())) glow->HideGlowing();
    show(Ads, false);
    for (auto& tween : m_canvasTweens) tween.kill();
    m_canvasTweens.clear();
    if (auto* canvas = CanvasUI.tryGet())
        m_canvasTweens.push_back(tweenScale(*canvas, 0, kCanvasCloseSeconds).setEase(Ease::Linear));
    if (auto* stars = CanvasStar.tryGet()) {
        m_canvasTweens.push_back(tweenScale(*stars, 1, kStarsOpenSeconds).setEase(Ease::Linear));
        m_canvasTweens.push_back(
            tweenScale(*stars, 1, kSettleSeconds).setEase(Ease::Linear).setDelay(kStarsOpenSeconds));
        m_canvasTweens.push_back(
            tweenScale(*stars, 1, kSettleSeconds).setEase(Ease::Linear).setDelay(kStarsOpenSeconds + kSettleSeconds));
    }
}

void Item::OnButtonUpgrade() {
    if (auto* screen = BuildingScreen::Instance.tryGet())
        if (auto* hand = screen->HandTut.tryGet()) hand->object().setActive(false);
    // Taps that come while the canvas is closing, or after the last level, buy nothing; an effect
    // still playing means that the last upgrade is under way.
    if (!isShowUpgrade || levelItem() == kTopLevel) return;
    if (!FXUpgrade.empty())
        if (auto* first = FXUpgrade.front().tryGet(); first && first->isPlaying()) return;
    // Several canvases may be open at once, each chosen between pay and ad when it opened: the gold is tested again.
    if (gold() < price()) {
        show(Money, false);
        show(Ads, true);
        return;
    }
    // The charge must come before UpgradeItem, which raises the price: a fresh item 3 costs 1236
    // here and 1761 afterwards.
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(-price(), true);
    if (auto* game = GameManager::Instance.tryGet()) game->topFake += randomInclusive(kRankGainLow, kRankGainHigh);
    UpgradeItem();
    FIRhelper::logEvent("upgrade_item_building_success");
}

void Item::UpgradeFree() {
    // An ad for a finished item, or one whose last upgrade still plays, would pay for nothing or for a third level.
    if (levelItem() == kTopLevel || m_swapping) return;
    // The ad's answer may come when the item is already gone, so the callback holds a handle and
    // tests it before upgrading.
    Handle<Item> self = this;
    showRewardedAd([self](AD_State state) {
        if (state != AD_State::AD_REWARD_OK) return;
        FIRhelper::logEvent("watch_ads_upgrade_free_in_building_screen");
        if (auto* item = self.tryGet()) item->UpgradeItem();
    });
}

void Item::UpgradeItem() {
    const int level = levelItem();
    if (level >= kTopLevel) return;
    if (PlayerPrefsUtil::FirstBuilding == 0)
        if (auto* controller = BuildingController::Instance.tryGet()) controller->EndFirstVisit();
    for (const auto& fx : FXUpgrade)
        if (auto* particles = fx.tryGet()) particles->play();
    // The level is saved before the swap plays, so leaving the screen halfway loses nothing:
    // onActivate builds the model from the saved level.
    setLevelItem(level + 1);
    playSound("BuildSound");
    const auto next = static_cast<std::size_t>(level + 1);
    Handle<Object> old;
    if (auto* root = RootItem.tryGet(); root && root->childCount() > 0) old = root->child(0);
    SpawnItem(old, ItemLevel[next], ItemLevel[next], imageStar[next]);
    PlayerPrefsUtil::CountTutBuilding = 1;
    // RemovePrice looks for the old price, so it has to run before setPrice. A fresh item 3 then
    // goes from 1236 to 1236 + 175 * 3 = 1761.
    RemovePrice(price());
    setPrice(price() + kPriceStepPerId * id);
    if (auto* parent = object().parent().tryGet())
        for (const auto& sibling : parent->children())
            if (auto* item = sibling->get<Item>()) item->CheckArrow();
}

void Item::RemovePrice(int _money) {
    auto* map = LoadMap::Instance.tryGet();
    if (!map) return;
    auto& prices = map->priceItems;
    // Items may share a price, as 1 and 2 do at 618, so only the first match goes and the other
    // item's entry stays.
    if (auto at = std::find(prices.begin(), prices.end(), _money); at != prices.end()) prices.erase(at);
}

// Holds the old model for 1 second, shrinks it in 0.5, grows the new one in 1 and settles it for
// 0.3, after which finishSwap runs: 2.8 seconds in all. Each stage starts in the completion
// callback of the one before and reaches the item and the models through handles, since they may
// be destroyed meanwhile. New gives only the final scale, NewItem the model.
void Item::SpawnItem(Handle<Object> Old, Handle<Object> New, Handle<Object> NewItem, Handle<Image> _imageStar) {
    m_swapping = true;
    Handle<Item> self = this;
    auto grow = [self, New, NewItem, _imageStar] {
        auto* item = self.tryGet();
        auto* root = item ? item->RootItem.tryGet() : nullptr;
        auto* look = NewItem.tryGet();
        if (!root || !look) {
            // Nothing can grow, but m_swapping must still be cleared, or UpgradeFree would go on
            // refusing this item.
            if (item) item->finishSwap();
            return;
        }
        for (const auto& child : root->children()) Object::destroy(child);
        Handle<Object> copy = Object::clone(*look, *root);
        copy->transform().setLocalPosition(look->transform().localPosition());
        copy->transform().setLocalRotation(look->transform().localRotation());
        if (auto* star = _imageStar.tryGet(); star && item->imageStar[0]) star->setSprite(item->imageStar[0]->sprite());
        const glm::vec3 full = New ? New->transform().localScale() : glm::vec3(1);
        // Scale 0 comes before the activation, so that the copy isn't seen at full size first.
        copy->transform().setLocalScale(glm::vec3(0));
        copy->setActive(true);
        Object& made = *copy;
        tweenScale(made, full, kSwapGrowSeconds).onComplete(*item, [self, copy, full] {
            if (auto* settled = copy.tryGet())
                tweenScale(*settled, full, kSwapSettleSeconds).onComplete(Owner(*settled), [self, copy, full] {
                    if (auto* last = copy.tryGet()) tweenScale(*last, full, kSwapSettleSeconds);
                    if (auto* owner = self.tryGet()) owner->finishSwap();
                });
        });
    };
    auto* old = Old.tryGet();
    if (!old) {
        grow();
        return;
    }
    const glm::vec3 now = old->transform().localScale();
    // A tween to the scale the model already has serves as the one-second pause.
    tweenScale(*old, now, kSwapHoldSeconds).onComplete(*this, [self, Old, grow] {
        auto* shrinking = Old.tryGet();
        if (!shrinking) {
            grow();
            return;
        }
        tweenScale(*shrinking, 0, kSwapShrinkSeconds).onComplete(Owner(*self), grow);
    });
}

// Also reached when the swap finds no model to grow. The new price has been stored since
// UpgradeItem, but its text changes only now.
void Item::finishSwap() {
    m_swapping = false;
    stopEffects();
    HideCanvasUI();
    RefreshTextPrice();
    if (levelItem() == kTopLevel)
        if (auto* button = buttonUpgrade.tryGet()) button->object().setActive(false);
}

void Item::stopEffects() {
    for (const auto& fx : FXUpgrade)
        if (auto* particles = fx.tryGet()) particles->stop();
}

void Item::OnButtonShowUpgrade() {
    // A second tap on an open canvas is ignored, so neither the sound nor the tweens start over.
    if (!isShowUpgrade) ShowCanvasUI();
}

// Shrinks this item's stars together with its canvas, where HideCanvasUI brings the stars back;
// isShowUpgrade keeps its value.
void Item::HideAllCanvas() {
    if (auto* glow = glowOf(object())) glow->HideGlowing();
    if (auto* stars = CanvasStar.tryGet()) tweenScale(*stars, 0, kGlowSeconds);
    if (auto* canvas = CanvasUI.tryGet()) tweenScale(*canvas, 0, kGlowSeconds);
}

} // namespace velmora
