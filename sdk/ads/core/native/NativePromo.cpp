/*
 * Chooses one promoted game out of a stored JSON list and holds it as the current game that
 * callers share. Two more stored texts steer the choice: the taps so far and the package whose
 * turn is next, so the rotation outlives a cleared current game. A tap is written down before a
 * new game is chosen, because the choice reads that record to pass over tapped games. Once no
 * untapped game is left, both texts are emptied and a new round begins.
 */
#include "sdk/ads/core/native/NativePromo.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

constexpr std::string_view kListKey = "cf_game_promo";
constexpr std::string_view kTapsKey = "mem_game_ntpromo_click";
constexpr std::string_view kNextKey = "mem_game_will_ntpromo";

/// A usable entry: an object with a text "pkg". Anything else in the list is skipped.
bool usable(const JsonValue& game) {
    const auto* pkg = game.asObject() ? game.find("pkg") : nullptr;
    return pkg && pkg->asString();
}

} // namespace

void NativePromo::reset() {
    gameNtPromoCurr.reset();
    tMemPromo4Native = -1;
}

PromoGamePtr NativePromo::getGame4Native(MyAdNativeOrient orient) {
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    // The mark is set once and later choices do not move it, so after ten seconds each call goes
    // on to the list.
    if (tMemPromo4Native < 0) tMemPromo4Native = now;
    if (gameNtPromoCurr && now - tMemPromo4Native < kKeepMillis) return gameNtPromoCurr;
    auto& prefs = PlayerPrefsBase::Instance();
    const std::string listText = prefs.getString(kListKey, "");
    const std::string taps = prefs.getString(kTapsKey, "");
    if (charCount(listText) < 11) return gameNtPromoCurr;
    const auto list = parseJson(listText);
    const auto* games = list && list->asObject() ? list->find("games") : nullptr;
    if (!games || !games->asArray()) return gameNtPromoCurr;
    const std::string next = prefs.getString(kNextKey, "");
    gameNtPromoCurr.reset();
    const auto& all = *games->asArray();
    if (all.empty()) {
        prefs.setString(kTapsKey, "");
        prefs.setString(kNextKey, "");
        return nullptr;
    }
    const std::string_view picture = orient == MyAdNativeOrient::Horizontal ? "ad_h" : "ad_v";
    std::optional<std::size_t> firstTapped, firstUntapped, current;
    bool allTapped = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& game = all[i];
        if (!usable(game) || !game.find(picture)) continue;
        const std::string pkg = *game.find("pkg")->asString();
        if (contains(taps, pkg)) {
            if (!firstTapped) firstTapped = i;
            continue;
        }
        allTapped = false;
        // With no turn stored (under 5 characters) the first untapped game wins. Otherwise the
        // search runs on to the game whose turn it is, and firstUntapped stands in if that game is
        // tapped, gone or lacks the picture.
        if (charCount(next) < 5 || next == pkg) {
            current = i;
            break;
        }
        if (!firstUntapped) firstUntapped = i;
    }
    // This also holds when no entry was usable; then nothing is chosen below and the answer is
    // null.
    if (!current && allTapped) {
        prefs.setString(kTapsKey, "");
        prefs.setString(kNextKey, "");
    }
    if (!current) current = firstUntapped ? firstUntapped : firstTapped;
    if (!current) return nullptr;
    gameNtPromoCurr = FIRhelper::getGameObFromData(all[*current]);
    // The turn passes to the following entry and wraps round: with 3 games, index 2 gives (2 + 1)
    // % 3 = 0. An unusable follower stores an empty turn.
    const auto& after = all[(*current + 1) % all.size()];
    prefs.setString(kNextKey, usable(after) ? *after.find("pkg")->asString() : std::string());
    return gameNtPromoCurr;
}

void NativePromo::onclickNativePromo(const PromoGamePtr& game) {
    if (!game) return;
    // The game is kept alive here while the current one is cleared and chosen again.
    const PromoGamePtr tapped = game;
    auto& prefs = PlayerPrefsBase::Instance();
    prefs.setString(kTapsKey,
                    prefs.getString(kTapsKey, "") + ";" + tapped->pkg + "," + std::to_string(AdsHelper::nowReal()));
    FIRhelper::logEvent("click_promont");
    if (!gameNtPromoCurr || tapped->name == gameNtPromoCurr->name) {
        // Clearing first gets past the ten-second hold, so the tapped game gives way at once.
        gameNtPromoCurr.reset();
        getGame4Native(MyAdNativeOrient::Horizontal);
    }
    auto* helper = GameHelper::Instance.tryGet();
    if (!helper) return;
    if (charCount(tapped->link) > 10)
        helper->gotoLink(tapped->link);
    else
        helper->gotoStore(tapped->pkg);
}

} // namespace korvel
