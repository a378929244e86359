/*
 * Shows the world and country leaderboards with the player placed among the entries by the current
 * balance. The lists are held by the GameManager, and activation, a tab change or a new name
 * redraws from them through UpdateListPlayer, which also sorts them and adds the player. Server
 * replies arrive later through callbacks, so they check that the panel still exists and which tab
 * is selected by then. Refresh decides between a held list and a new request by the age of the
 * last reply.
 */
#include "game/screens/RankPanel.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/RankObject.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/GetPlayerInfo.h"

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::string_view kSessionCountKey = "mem_gl_count_play";
// The loading panel closes after the longer time even if no reply comes; the shorter one keeps a
// quick reply from making it flicker.
constexpr float kLoadingMostSeconds = 3;
constexpr float kLoadingLeastSeconds = 0.5f;
constexpr float kWarningSeconds = 2;
// The index in bg for ranks from 4 on; ranks 1 to 3 use 0 to 2.
constexpr std::size_t kPlainBackground = 3;

// The marker is the tab button's first child; a button without children is left alone.
void showMarker(const Handle<Button>& tab, bool shown) {
    auto* button = tab.tryGet();
    if (button && button->object().childCount() > 0) button->object().child(0).setActive(shown);
}

} // namespace

// The pointer leads to the GameManager's own list, so sorting or adding through it lasts beyond
// this panel. Any tab but the country one means the world list.
PlayerData* RankPanel::heldList(int tab) const {
    auto* game = GameManager::Instance.tryGet();
    if (!game) return nullptr;
    return tab == kCountryTab ? &game->rankCountry : &game->rankGlobal;
}

void RankPanel::onActivate() {
    if (auto* list = heldList(state)) UpdateListPlayer(*list, state);
    if (std::string(PlayerPrefsUtil::PlayerName).empty()) show(inputNameDialog, true);
    // The handlers are subscribed just once; doing it at each activation would run them several
    // times per click.
    if (!m_activated) {
        m_activated = true;
        firstActivation();
    }
}

void RankPanel::firstActivation() {
    // True only while the stored count is exactly 1; a missing count reads as 0 and hides the
    // close button of the name dialog.
    const bool firstSession = PlayerPrefsBase::Instance().getInt(kSessionCountKey, 0) == 1;
    if (auto* close = m_CloseInputBtn.tryGet()) close->object().setActive(firstSession);
    // Pointers to the handle members are paired with the methods to call, so one loop wires them
    // and skips buttons the scene lacks.
    const std::pair<Handle<Button>*, void (RankPanel::*)()> wiring[] = {{&worldBtn, &RankPanel::OnClickGlobal},
                                                                        {&countryBtn, &RankPanel::OnClickCountry},
                                                                        {&backBtn, &RankPanel::OnBackClick},
                                                                        {&updateNameBtn, &RankPanel::UpdateName}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
    showOwnRow(PlayerPrefsUtil::PlayerTopGlobal);
    fetchCountry();
}

// The null sprite leaves the row's background unchanged, and a rank below 1 is shown as no rank.
void RankPanel::showOwnRow(int rank) {
    if (auto* own = user.tryGet())
        own->Initialized(rank, std::string(PlayerPrefsUtil::PlayerName), countryCode(), gold(), normalLevel(), nullptr,
                         false);
}

// Stores the reply as the held country list, whichever tab is selected. It redraws only for the
// first such reply, and only if the country tab is selected when it arrives. An empty reply leaves
// the old list.
void RankPanel::fetchCountry() {
    Handle<RankPanel> self = this;
    GetPlayerInfo::check(0, kCountryTab, [self](std::optional<PlayerData> reply) {
        auto* panel = self.tryGet();
        auto* game = GameManager::Instance.tryGet();
        if (!panel || !game || !reply) return;
        game->rankCountry = std::move(*reply);
        // Kept for the own row, which falls back on it when the player is not among the rows
        // shown.
        PlayerPrefsUtil::PlayerTopCountry = game->rankCountry.top_country;
        if (!panel->isRankCountryLoadOk && panel->state == kCountryTab)
            panel->UpdateListPlayer(game->rankCountry, kCountryTab);
        panel->isRankCountryLoadOk = true;
    });
}

void RankPanel::selectTab(int tab) {
    state = tab;
    showMarker(worldBtn, tab == kWorldTab);
    showMarker(countryBtn, tab == kCountryTab);
    if (auto* list = heldList(tab)) UpdateListPlayer(*list, tab);
}

void RankPanel::OnClickGlobal() {
    selectTab(kWorldTab);
}

void RankPanel::OnClickCountry() {
    selectTab(kCountryTab);
}

void RankPanel::OnBackClick() {
    if (auto* map = LoadMap::Instance.tryGet()) map->object().setActive(true);
    object().setActive(false);
    AudioManager::playOneShot("Button", 1);
    if (auto* game = GameManager::Instance.tryGet())
        if (auto* player = game->player.tryGet()) player->SetActiveCharacter(true);
}

// Reuses child k or clones the prefab as a new last child. The caller goes through k upwards from
// 0, so a new clone lands at index k. Null means that the content, the prefab or the row's
// RankObject is missing.
RankObject* RankPanel::rowAt(std::size_t k) {
    auto* list = content.tryGet();
    if (!list) return nullptr;
    Object& holder = list->object();
    if (k < holder.childCount()) {
        Object& row = holder.child(k);
        row.setActive(true);
        return row.get<RankObject>();
    }
    auto* prefab = topPrefabs.tryGet();
    if (!prefab) return nullptr;
    Handle<Object> made = Object::clone(*prefab, holder);
    made->setActive(true);
    RectTransform& place = RectTransform::of(*made);
    place.setAnchors({0.5f, 1}, {0.5f, 1});
    place.setPivot({0.5f, 1});
    // Rows hang from the top centre, each one pitch lower: with a pitch of 100, row 2 sits at
    // -200.
    place.setAnchoredPosition({0, -rowPitch * static_cast<float>(k)});
    return made->get<RankObject>();
}

// Brings the player's entry up to date, sorts by money and fills the rows in that order. It
// changes the list passed in, so a held list keeps its new order and the added player.
void RankPanel::UpdateListPlayer(PlayerData& playerData, int _state) {
    auto* list = content.tryGet();
    const std::size_t children = list ? list->object().childCount() : 0;
    const std::size_t rows = std::max(children, playerData.data.size());
    const std::string playerId = PlayerPrefsUtil::PlayerId;
    const std::string playerName = PlayerPrefsUtil::PlayerName;
    const int balance = gold();
    const int level = normalLevel();
    const std::string country = countryCode();

    auto& entries = playerData.data;
    const auto isPlayers = [&playerId](const Infor& e) {
        // The empty check keeps a player without an id from matching entries that have none
        // either.
        return e.addedHere || (!e.userId.empty() && e.userId == playerId);
    };
    const auto own = std::find_if(entries.begin(), entries.end(), isPlayers);
    if (own != entries.end())
        own->money = balance;
    else
        entries.push_back({playerId, playerName, country, balance, level, 0, true});
    // The balance has to be set before this: 500 among 900 and 300 sorts to the second place and
    // gets rank 2.
    std::sort(entries.begin(), entries.end(), [](const Infor& a, const Infor& b) { return a.money > b.money; });

    bool found = false;
    const std::size_t shown = std::min(rows, kMostRows);
    for (std::size_t k = 0; k < shown; ++k) {
        if (k >= entries.size()) {
            // Rows left from a longer list are hidden and kept for reuse.
            if (k < children) list->object().child(k).setActive(false);
            continue;
        }
        Infor& entry = entries[k];
        entry.top = static_cast<int>(k) + 1;
        // Tested again for each entry, because after the sort the iterator found above may stand
        // at someone else's entry.
        const bool mine = isPlayers(entry);
        if (mine) {
            found = true;
            showOwnRow(entry.top);
        }
        RankObject* row = rowAt(k);
        if (!row) continue;
        const std::size_t look = entry.top <= 3 ? static_cast<std::size_t>(entry.top - 1) : kPlainBackground;
        row->Initialized(entry.top, entry.name, entry.country, mine ? balance : entry.money, mine ? level : entry.level,
                         bg[look], false);
    }
    if (list) {
        const std::size_t used = std::min(entries.size(), kMostRows);
        // The content is as tall as the rows in use, so the view does not scroll into empty space
        // below them.
        list->setSizeDelta({list->sizeDelta().x, rowPitch * static_cast<float>(used)});
    }
    // The player may be in the list but below the last row shown. The own row then takes the
    // stored country rank, or the GameManager's topFake for the world tab.
    if (!found) {
        auto* game = GameManager::Instance.tryGet();
        showOwnRow(_state == kCountryTab ? static_cast<int>(PlayerPrefsUtil::PlayerTopCountry)
                                         : (game ? game->topFake : RankObject::kNoRank));
    }
}

void RankPanel::UpdateName() {
    const std::string typed = nametxt ? nametxt->text() : std::string();
    const std::size_t n = charCount(typed);
    if (n == 0) {
        warn("Please enter your name");
        return;
    }
    if (n > kLongestName) {
        warn("Need to be less than 12 characters");
        return;
    }
    // Read before the id is overwritten, since the entries in the held lists are still matched by
    // the old one.
    const std::string oldId = PlayerPrefsUtil::PlayerId;
    PlayerPrefsUtil::PlayerName = typed;
    PlayerPrefsUtil::PlayerId = typed;
    // The entry this panel added for the player carries the new id, or the next filling would list them twice.
    const std::string newId = PlayerPrefsUtil::PlayerId;
    for (int tab : {kWorldTab, kCountryTab})
        if (auto* held = heldList(tab))
            for (auto& entry : held->data)
                if (entry.addedHere || (!oldId.empty() && entry.userId == oldId)) {
                    entry.userId = newId;
                    entry.name = typed;
                }
    show(inputNameDialog, false);
    showOwnRow(PlayerPrefsUtil::PlayerTopGlobal);
    // The player's row in the list shows the new name at once, and the own row its place there.
    if (auto* held = heldList(state)) UpdateListPlayer(*held, state);
}

void RankPanel::warn(std::string_view text) {
    // The label sits two levels down, in the first child of the first child; if that is missing
    // the box still appears with the text it has.
    if (auto* box = m_WarningName.tryGet(); box && box->childCount() > 0 && box->child(0).childCount() > 0)
        if (auto* label = box->child(0).child(0).get<Text>()) label->setText(std::string(text));
    // The earlier warning's routine would otherwise hide the new one too soon: with warnings at 0
    // and 1.5 seconds, the second would vanish at 2 instead of 3.5.
    stop(m_warning);
    m_warning = start(ShowWarningName());
}

Routine RankPanel::ShowWarningName() {
    show(m_WarningName, true);
    co_await seconds(kWarningSeconds);
    show(m_WarningName, false);
}

void RankPanel::CloseInputName() {
    show(inputNameDialog, false);
}

void RankPanel::HideLoading() {
    show(loadingPanel, false);
}

// Does nothing if the selected tab was already drawn from its held list and the last reply is
// recent. A recent reply with the tab not yet drawn redraws the held list; an older one sends a
// request.
void RankPanel::Refresh() {
    const double now = Time::time();
    const bool fresh = now - preloadTime < kFreshSeconds;
    const bool shownFromHeld = state == kCountryTab ? isLoadCountryData : isLoadGlobalData;
    if (shownFromHeld && fresh) return;
    // The loading panel is not put over the open name dialog.
    const bool naming = inputNameDialog && inputNameDialog->activeInHierarchy();
    if (!naming) {
        show(loadingPanel, true);
        // An earlier countdown would close the panel before this one's time is up.
        cancelInvoke("HideLoading");
        invoke("HideLoading", kLoadingMostSeconds, [this] { HideLoading(); });
    }
    if (fresh) {
        if (auto* held = heldList(state)) UpdateListPlayer(*held, state);
        isLoadCountryData = state == kCountryTab;
        isLoadGlobalData = state == kWorldTab;
        return;
    }
    Handle<RankPanel> self = this;
    // Copied because the player may switch tabs before the reply comes.
    const int asked = state;
    GetPlayerInfo::check(0, asked, [self, asked, now](std::optional<PlayerData> reply) {
        if (auto* panel = self.tryGet()) panel->onRefreshReply(asked, now, std::move(reply));
    });
}

void RankPanel::onRefreshReply(int askedTab, double askedAt, std::optional<PlayerData> reply) {
    // Set even when the reply is empty, so a failed request also holds back the next one until
    // kFreshSeconds have passed.
    preloadTime = Time::time();
    (state == kCountryTab ? isLoadCountryData : isLoadGlobalData) = false;
    // The loading panel, if shown, is then closed by the countdown that Refresh started.
    if (!reply) return;
    // A reply for the other tab would show one list under the other's name.
    if (askedTab != state) return;
    UpdateListPlayer(*reply, askedTab);
    if (auto* view = scroll.tryGet()) view->setNormalizedPosition({0, 1});
    const double shownFor = Time::time() - askedAt;
    if (shownFor > kLoadingLeastSeconds) {
        HideLoading();
    } else {
        cancelInvoke("HideLoading");
        // Waits out the rest of the shortest time: a reply after 0.2 seconds closes the panel 0.3
        // seconds later, one after 0.8 closes it at once. The countdown from Refresh is cancelled
        // first, so that only this one remains.
        invoke("HideLoading", static_cast<float>(kLoadingLeastSeconds - shownFor), [this] { HideLoading(); });
    }
}

} // namespace velmora
