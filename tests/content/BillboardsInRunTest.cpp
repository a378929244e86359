#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "sdk/ads/inscene/AdBillboard.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/ads/inscene/PooledAdCanvas.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using korvel::AdCanvasHelper;
using korvel::AdCanvasSize;
using korvel::testing::TestApp;

constexpr AdCanvasSize kSizes[] = {AdCanvasSize::Size6x5, AdCanvasSize::Size300x600, AdCanvasSize::Size960x540,
                                   AdCanvasSize::Size4x3Video};

struct Counts {
    std::size_t inUse = 0;
    std::size_t total = 0;
    std::size_t painted = 0;
};

Counts count() {
    Counts counts;
    for (const auto& res : AdCanvasHelper::Instance->listAdRes) {
        auto* provider = dynamic_cast<korvel::PooledAdCanvas*>(res.tryGet());
        for (AdCanvasSize size : kSizes) {
            counts.inUse += provider->pool.inUse(size);
            counts.total += provider->pool.total(size);
        }
        for (const auto& [size, use] : provider->pool.listAdsUse)
            for (const auto& ad : use.listAds) {
                auto* board = dynamic_cast<korvel::AdBillboard*>(ad.tryGet());
                for (const auto& info : board->listAdInfo)
                    if (info.isAdLoaded && info.mesh->material().mainTexture()) ++counts.painted;
            }
    }
    return counts;
}

TEST(BillboardsInRun, StandFilledBesideTheRoadAndReturnWithoutGrowth) {
    TestApp app;
    for (int i = 0; i < 60 * 20 && !GameManager::Instance; ++i) app.frames(1);
    ASSERT_TRUE(GameManager::Instance);
    app.frames(10);
    ASSERT_TRUE(AdCanvasHelper::Instance) << "the manager lives in the first scene";
    const Counts first = count();
    EXPECT_GT(first.inUse, 0u) << "the level's road has billboards";
    EXPECT_EQ(first.painted, first.inUse) << "every billboard got a Test ad picture";
    GameManager::Instance->Restart();
    app.frames(10);
    const Counts second = count();
    EXPECT_EQ(second.inUse, first.inUse) << "the same level asks for the same billboards";
    EXPECT_EQ(second.total, first.total) << "the next build reuses the pools";
}

} // namespace
} // namespace velmora
