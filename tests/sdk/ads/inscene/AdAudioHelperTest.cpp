#include "sdk/ads/inscene/AdAudioHelper.h"

#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

/// A provider that counts its shows and may refuse.
class CountingAudio final : public BaseAdAudio {
public:
    int shows = 0;
    bool willing = true;
    void onAwake() override {}
    void onStartAd() override {}
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdateAd() override {}
    BaseAdAudio* show(int, int, int) override { return ++shows, this; }
    BaseAdAudio* show(Canvas*, RectTransform*) override { return ++shows, this; }
    BaseAdAudio* updatePos(Canvas*, RectTransform*) override { return this; }
    void hideAds() override {}
    void close() override {}
    bool isShow() override { return willing; }
};

class AdAudioRotation : public korvel::testing::EngineFixture {};

TEST_F(AdAudioRotation, WalksTheListAndSkipsUnwillingProviders) {
    const Handle<Object> root = Object::create("Audio");
    auto& odeeo = Object::create("O", root)->add<CountingAudio>();
    auto& mob = Object::create("M", root)->add<CountingAudio>();
    mob.typeAdAudio = AdAudioType::Audiomob;
    auto& manager = Object::create("Manager", root)->add<AdAudioHelper>();
    manager.listAdRes = {Handle<BaseAdAudio>(&odeeo), Handle<BaseAdAudio>(&mob)};
    // The fields are set after creation here, so rebuild the registry the way creation does.
    manager.listAdUse = {{0, Handle<BaseAdAudio>(&odeeo)}, {1, Handle<BaseAdAudio>(&mob)}};
    const struct {
        const char* list;
        bool mobWilling;
        std::vector<BaseAdAudio*> picks;
    } cases[] = {
        {"0,1,0", true, {&odeeo, &mob, &odeeo, &odeeo, &mob, &odeeo}},
        {"0,1,0", false, {&odeeo, &odeeo, &odeeo}},
        {",,", true, {&odeeo, &mob}},
        {"7,x", true, {nullptr}},
    };
    for (const auto& c : cases) {
        manager.idxShow = 0;
        manager.initListAdAu(c.list);
        mob.willing = c.mobWilling;
        for (BaseAdAudio* expected : c.picks) EXPECT_EQ(manager.getAd(), expected) << c.list;
    }
}

} // namespace
} // namespace korvel
