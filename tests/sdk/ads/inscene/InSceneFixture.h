#pragma once
// The billboard and audio-ad managers on the SDK fixture, with the desktop's stand-in clients, the real billboard
// templates and a physics world for taps. Device facts are fixed and strong unless a test says otherwise.

#include "content/templates/BillboardTemplates.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/standins/StandinAudioAds.h"
#include "platform/standins/StandinInSceneAds.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/ads/inscene/AdvertyHelper.h"
#include "sdk/ads/inscene/DormantAdCanvas.h"
#include "sdk/ads/inscene/GadsmeHelper.h"
#include "tests/sdk/core/SdkFixture.h"

#include <vector>

namespace korvel::testing {

class InSceneFixture : public SdkFixture {
protected:
    InSceneFixture() {
        engine.addSystem(physics);
        sdk.device.memoryMB = 8000;
        sdk.device.processorCount = 8;
        sdk.device.model = "NEUTRAL PHONE";
        sdk.device.graphicsDevice = "Neutral GPU";
        GadsmeClient::install(&gadsme);
        AdvertyClient::install(&adverty);
        OdeeoClient::install(&odeeo);
        AudiomobClient::install(&audiomob);
        velmora::registerBillboardTemplates();
        const Handle<Object> cameraObject = Object::create("MainCamera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform().setPosition({0, 6, -12});
        camera = &cameraObject->add<Camera>();
    }
    ~InSceneFixture() override {
        GadsmeClient::install(nullptr);
        AdvertyClient::install(nullptr);
        OdeeoClient::install(nullptr);
        AudiomobClient::install(nullptr);
    }

    template <class T>
    T& provider(const char* name, velmora::BillboardClient client, bool withTemplates = true) {
        auto& made = Object::create(name, root)->add<T>();
        if (!withTemplates) return made;
        std::size_t count = 0;
        const char* const* paths = velmora::billboardTemplatePaths(client, count);
        for (std::size_t i = 0; i < count; ++i)
            made.AdsPrefabs.emplace_back(
                Object::instantiate(paths[i], Handle<Object>(&made.object()))->template get<BaseAdCanvasObject>());
        return made;
    }

    /// Makes the manager over these providers, in this order, and lets it start.
    AdCanvasHelper& manager(std::vector<BaseAdCanvas*> providers) {
        // The manager is made inactive so that its scene list is in place before it is created.
        const Handle<Object> holder = Object::create("AdCanvasHelper", root);
        holder->setActive(false);
        auto& made = holder->add<AdCanvasHelper>();
        for (auto* p : providers) made.listAdRes.emplace_back(p);
        holder->setActive(true);
        frames(2);
        return made;
    }

    AdCanvasHelper& bothLive() {
        auto& g = provider<GadsmeHelper>("GadsmeHelper", velmora::BillboardClient::Gadsme);
        auto& a = provider<AdvertyHelper>("AdvertyHelper", velmora::BillboardClient::Adverty);
        return manager({&g, &a});
    }

    static BaseAdCanvasObject* gen(AdCanvasSize size, glm::vec3 at, Object* target = nullptr, int lookat = 1) {
        return AdCanvasHelper::GenAd(size, "ingame", at.x, at.y, at.z, false, 0, 0, 0, target, lookat, false, -1);
    }

    PhysicsWorld physics;
    StandinGadsme gadsme{engine.dispatcher()};
    StandinAdverty adverty{engine.dispatcher()};
    StandinOdeeo odeeo{engine.dispatcher()};
    StandinAudiomob audiomob{engine.dispatcher()};
    Handle<Object> root = Object::create("InScene");
    Camera* camera = nullptr;
};

} // namespace korvel::testing
