#pragma once
// The first in-game advertising client: it fills billboard surfaces that carry its placement component. The system
// hands it a camera, a consent string and one flag, and per surface uses the component's events, fallback texture
// and interact operation. Main thread only; the client raises its events on the main thread.

#include "platform/core/Event.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <string>

namespace korvel {

class Camera;

/// The client's component on one ad surface. It offers itself to the client whenever it becomes active.
class GadsmePlacement final : public Component {
public:
    std::string placementId = "gadsme_surface";
    TexturePtr fallbackTexture;
    bool showFallbackWhileLoading = true;

    Event<bool> renderChanged;
    Event<> interacted;
    Event<bool> enableChanged;
    Event<> contentFailed;
    Event<> contentLoaded;

    /// The player tapped the surface: the client opens the ad's link.
    void interact();

protected:
    void onActivate() override;
};

class GadsmeClient {
public:
    virtual ~GadsmeClient() = default;
    virtual void init() = 0;
    virtual void setCamera(Camera* camera) = 0;
    virtual void setConsent(const std::string& iabTcfV2) = 0;
    /// The client's one further setting, reached by role only.
    virtual void setFlag(bool value) = 0;
    /// A surface became active; the client fills it later when it has content.
    virtual void placementActive(GadsmePlacement& placement) = 0;
    virtual void interact(GadsmePlacement& placement) = 0;

    /// None by default: surfaces then stay empty.
    static GadsmeClient* current();
    static void install(GadsmeClient* client);
};

} // namespace korvel
