#pragma once
// What plays the two in-game advertising clients on a desktop: each fills an active surface once, a frame later,
// with a "Test ad" picture, and records what it was told. Tests can turn filling off. Surfaces that show the same
// picture share one texture while any of them lives, so a level that shows a board twice paints and uploads it once.

#include "platform/clients/AdvertyClient.h"
#include "platform/clients/GadsmeClient.h"
#include "platform/core/Dispatcher.h"
#include "platform/render/Camera.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class Texture;

/// The pictures painted for the surfaces that still show them, by what they show.
using TestAdPictures = std::map<std::string, std::weak_ptr<Texture>>;

class StandinGadsme final : public GadsmeClient {
public:
    explicit StandinGadsme(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}
    bool fill = true;
    std::vector<std::string> calls;
    Handle<Camera> camera;
    std::string consent;
    int interactions = 0;

    void init() override { calls.emplace_back("init"); }
    void setCamera(Camera* newCamera) override { camera = newCamera; }
    void setConsent(const std::string& text) override {
        consent = text;
        calls.push_back("consent " + text);
    }
    void setFlag(bool value) override { calls.push_back(value ? "flag true" : "flag false"); }
    void placementActive(GadsmePlacement& placement) override;
    void interact(GadsmePlacement& placement) override;

private:
    Dispatcher& m_dispatcher;
    std::vector<Owner> m_filled;
    TestAdPictures m_pictures;
};

class StandinAdverty final : public AdvertyClient {
public:
    explicit StandinAdverty(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}
    bool fill = true;
    bool started = false;
    AdvertyLaunchData launch;

    void start(const AdvertyLaunchData& data) override {
        started = true;
        launch = data;
    }
    void stop() override { started = false; }
    void placementActive(AdvertyPlacement& placement) override;

private:
    Dispatcher& m_dispatcher;
    std::vector<Owner> m_filled;
    TestAdPictures m_pictures;
};

} // namespace korvel
