/*
 * Starts the whole app, rebuilds the level several times and checks after each build that the
 * billboard pools have not grown past their peak use. The peaks are kept for each pair of provider
 * and size across all builds, while the providers are looked up again each time. Every billboard
 * in use must also be loaded and carry a texture.
 */
#include "game/run/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "sdk/ads/inscene/AdBillboard.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/ads/inscene/PooledAdCanvas.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace velmora {
namespace {

using korvel::AdCanvasHelper;
using korvel::AdCanvasSize;
using korvel::testing::TestApp;

constexpr AdCanvasSize kSizes[] = {AdCanvasSize::Size6x5, AdCanvasSize::Size300x600, AdCanvasSize::Size960x540,
                                   AdCanvasSize::Size4x3Video};

std::vector<korvel::PooledAdCanvas*> providers() {
    std::vector<korvel::PooledAdCanvas*> found;
    for (const auto& res : AdCanvasHelper::Instance->listAdRes)
        found.push_back(dynamic_cast<korvel::PooledAdCanvas*>(res.tryGet()));
    return found;
}

TEST(BillboardsInRun, StandFilledBesideTheRoadAndReturnToThePoolsWithoutGrowth) {
    TestApp app;
    // Gives the app at most 1200 frames and stops as soon as the manager exists.
    for (int i = 0; i < 60 * 20 && !GameManager::Instance; ++i) app.frames(1);
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(AdCanvasHelper::Instance) << "the manager lives in the first scene";
    // Builds walk the rotation and the video pattern, so which provider serves which size changes from one build to
    // the next; a pool may only ever hold as many billboards as it once had in use at the same time.
    std::map<std::pair<korvel::PooledAdCanvas*, AdCanvasSize>, std::size_t> mostInUse;
    for (int build = 0; build < 7; ++build) {
        // Build 0 checks the level as the app first laid it out; the other six each follow a
        // restart.
        if (build > 0) GameManager::Instance->Restart();
        app.frames(10);
        std::size_t inUse = 0;
        for (auto* provider : providers()) {
            for (AdCanvasSize size : kSizes) {
                auto& most = mostInUse[{provider, size}];
                // The floor of one means that a pool never used must still hold exactly one
                // billboard. With 0, 3 and then 2 in use, the expected totals are 1, 3 and 3.
                most = std::max({most, provider->pool.inUse(size), std::size_t(1)});
                inUse += provider->pool.inUse(size);
                EXPECT_EQ(provider->pool.total(size), most) << "build " << build;
            }
            for (const auto& [_, use] : provider->pool.listAdsUse)
                for (const auto& ad : use.listAds) {
                    // The cast is to a reference, so an ad of another type throws instead of
                    // giving null.
                    auto& board = dynamic_cast<korvel::AdBillboard&>(*ad);
                    EXPECT_TRUE(board.isLoaded() && board.listAdInfo[0].mesh->material().mainTexture())
                        << "every billboard shows a Test ad picture";
                }
        }
        // Without this, a road with no billboards would pass, as the loop above would have nothing
        // to look at.
        EXPECT_GT(inUse, 0u) << "the road has billboards";
    }
}

} // namespace
} // namespace velmora
