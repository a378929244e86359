/*
 * Plays long random sessions against three scripted networks and checks after each step that the
 * callbacks still add up. request() asks for an ad and ties the shows it opens to that request.
 * networkActs() lets a network report on its oldest show, at once or later through the queue.
 * check() then compares what the game heard with what the networks did. In the end every show is
 * closed, and the controller must have a free screen and show ads again.
 */
#include "tests/sdk/ads/core/AdsFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include <map>
#include <memory>
#include <random>
#include <set>

namespace korvel::testing {
namespace {

using Slot = ScriptedAdapter::Slot;
using enum AD_State;

/// One request of the game, as the game sees it.
struct Request {
    bool rewarded = false;
    bool accepted = false;
    std::vector<AD_State> states;
    std::set<int> shows; // the network's shows that belong to it
    std::set<int> ended; // those the network ended
    // Noted before the reward is passed on, so a reward heard without this mark was made up on the
    // way.
    bool networkRewarded = false;
};

class AdsMediationFuzz : public AdsFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    std::vector<ScriptedAdapter*> networks() { return {admob, iron, lower}; }

    std::set<int> openShowIds() {
        std::set<int> ids;
        for (auto* network : networks())
            for (const auto& show : network->shows) ids.insert(show.id);
        return ids;
    }

    /// Runs `act` and gives the shows it opened to `owner`.
    void attributeNewShows(const std::shared_ptr<Request>& owner, const std::function<void()>& act) {
        const auto before = openShowIds();
        act();
        // A show is new if it was not open before and its id is above the highest seen so far.
        // This relies on ids that rise across all three networks.
        for (const int id : openShowIds())
            if (!before.contains(id) && id > m_lastSeen) {
                owner->shows.insert(id);
                m_owner[id] = owner;
            }
        for (const int id : openShowIds()) m_lastSeen = std::max(m_lastSeen, id);
    }

    void request(std::mt19937& random) {
        auto r = std::make_shared<Request>();
        r->rewarded = random() % 2 == 0;
        // The callback shares ownership of the request, so a late state still has a place to go.
        auto cb = [r](AD_State state) { r->states.push_back(state); };
        attributeNewShows(r, [&] {
            if (r->rewarded) {
                r->accepted = showGift(cb) == 0;
            } else {
                static const char* kPlacements[] = {"win", "lose", "full_splash", "full_default"};
                r->accepted = showFull(kPlacements[random() % 4], cb, static_cast<int>(random() % 8));
            }
        });
        m_requests.push_back(r);
    }

    void networkActs(std::mt19937& random) {
        auto all = networks();
        auto* network = all[random() % all.size()];
        if (network->shows.empty()) return;
        const auto show = network->shows.front();
        auto owner = m_owner[show.id];
        std::vector<AD_State> states;
        // Cases 0 and 5 leave the show open for a later turn, 2 fails it and 3 closes it without
        // an AD_SHOW first, and 4 closes it twice.
        switch (random() % 6) {
        case 0: states = {AD_SHOW}; break;
        case 1: states = {AD_SHOW, AD_CLOSE}; break;
        case 2: states = {AD_SHOW_FAIL}; break;
        case 3: states = {AD_REWARD_OK, AD_CLOSE}; break;
        case 4: states = {AD_REWARD_FAIL, AD_CLOSE, AD_CLOSE}; break;
        default: states = {AD_SHOW, AD_REWARD_OK}; break;
        }
        // Late callbacks come through the queue; doubled ones come twice.
        if (random() % 4 == 0) {
            // By the time the queue runs, the adapter may be gone or the show over, so the call
            // keeps a weak handle and the bare id.
            Handle<ScriptedAdapter> weak(network);
            const int id = show.id;
            AdsProcessCB::Enqueue([this, weak, id, states] {
                if (auto* live = weak.tryGet()) deliver(*live, id, states);
            });
        } else {
            deliver(*network, show.id, states);
        }
    }

    /// The network reports states for its oldest show, when that is still the show `id`.
    void deliver(ScriptedAdapter& network, int id, const std::vector<AD_State>& states) {
        // Without this test, a late report for an ended show would be charged to the one that
        // followed it.
        if (network.shows.empty() || network.shows.front().id != id) return;
        auto owner = m_owner[id];
        for (const auto state : states) {
            if (state == AD_REWARD_OK && owner) owner->networkRewarded = true;
            if (isClosingState(state) && owner) owner->ended.insert(id);
        }
        // A close can open another ad, such as the second unit, and that show belongs to the same
        // request.
        if (owner) {
            attributeNewShows(owner, [&] { network.finish(states); });
        } else {
            network.finish(states);
        }
    }

    void check() {
        for (const auto& r : m_requests) {
            if (!r->accepted) {
                ASSERT_TRUE(r->states.empty()) << "a refused request called back";
                continue;
            }
            int closings = 0;
            int rewards = 0;
            for (const auto state : r->states) {
                closings += isClosingState(state);
                rewards += state == AD_REWARD_OK;
            }
            ASSERT_LE(closings, 1) << "more than one closing state";
            ASSERT_TRUE(rewards == 0 || r->networkRewarded) << "a reward the network did not give";
            // A request with two shows counts as ended only when both ids are in. After one of
            // them, no closing state is due yet, though one is allowed.
            const bool networkEnded = !r->shows.empty() && r->ended == r->shows;
            ASSERT_TRUE(!networkEnded || closings == 1) << "the network ended it, closings " << closings;
        }
    }

    std::vector<std::shared_ptr<Request>> m_requests;
    std::map<int, std::shared_ptr<Request>> m_owner;
    int m_lastSeen = 0;
};

TEST_P(AdsMediationFuzz, EveryRequestEndsAtMostOnceAndAdsShowAgain) {
    std::mt19937 random(GetParam());
    start({true, true, true}, [&](AdsHelper& helper) {
        auto& config = helper.editConfig();
        config.full2TypeShow = static_cast<int>(random() % 7);
        config.full2Sessiontime = 0;
        config.full2StepShowCircle = {10};
        config.full2StepShowRe = {};
        // Gives -1, 0 or 1. The cast comes first because 0 - 1 in the generator's unsigned type
        // would wrap round.
        config.fullRwType = static_cast<int>(random() % 3) - 1;
        config.fullRwTimeStart = config.fullRwTimeSession = config.fullRwDeltatime = 0;
        helper.setIsFullLoadWhenClose(true);
        helper.setIsGiftLoadWhenClose(true);
    });
    const Slot slots[] = {Slot::Full, Slot::Gift, Slot::NativeIcFull, Slot::RwInter};
    for (int step = 0; step < 3000; ++step) {
        // Of twelve values, two ask for an ad and three let a network report. Value 10 moves the
        // wall clock on by less than 40 seconds, and value 11 runs the game for 0 to 3.9 seconds.
        switch (random() % 12) {
        case 0:
        case 1: request(random); break;
        case 2:
        case 3:
        case 4: networkActs(random); break;
        case 5: {
            auto all = networks();
            all[random() % all.size()]->load(slots[random() % 4], 1 + static_cast<int>(random() % 2));
            break;
        }
        case 6: {
            auto all = networks();
            all[random() % all.size()]->script(slots[random() % 4]).fill = random() % 2 == 0;
            break;
        }
        case 7: ads().onPause(random() % 2 == 0); break;
        case 8: ads().waitStatusAdsCloseErr(); break;
        case 9: ads().loadFull4ThisTurn("win", false, 3, 0, true, nullptr); break;
        case 10: clock.setUnixMillis(clock.unixMillis() + static_cast<std::int64_t>(random() % 40'000)); break;
        default: runFor(static_cast<double>(random() % 40) / 10.0); break;
        }
        check();
        // A failed ASSERT leaves only check() itself, so the loop has to look for it and stop.
        if (HasFatalFailure()) return;
    }
    // The network ends what is still open; then the screen is free and ads show again.
    for (auto* network : networks()) {
        while (!network->shows.empty()) network->finish({AD_CLOSE});
    }
    // Longer than the 30 seconds between interstitials, and enough for delayed releases to fall
    // due before the count is read.
    runFor(35.0);
    check();
    EXPECT_EQ(ads().count4AdShowing(), 0);
    // The session may have used up the day's shows. They are refilled so that a refusal below can
    // only mean a controller that got stuck.
    ads().setCountFullShowOfDay(100);
    ads().setCountGiftShowOfDay(100);
    iron->load(Slot::Gift);
    iron->load(Slot::Full);
    EXPECT_EQ(showGift(nullptr), 0);
    for (auto* network : networks()) {
        while (!network->shows.empty()) network->finish({AD_CLOSE});
    }
    runFor(35.0);
    iron->load(Slot::Full);
    // The request counter is put back to 100, its value at the start, so the spacing between
    // requests doesn't refuse this last show.
    AdsStaging::fullRequestCount(ads(), 100);
    EXPECT_TRUE(showFull("win", nullptr, 5));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AdsMediationFuzz, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

} // namespace
} // namespace korvel::testing
