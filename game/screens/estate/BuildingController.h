#pragma once
// The estate's scene side: a released tap on a decoration opens its upgrade canvas (and, after the tutorial, flies
// the camera to it), a tap elsewhere closes every canvas; the first visit's guided camera and hand; the pulsing
// highlight material.

#include "platform/animation/Tween.h"
#include "platform/core/Routine.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvel {
class Camera;
}

namespace velmora {

class CameraHandler;

class BuildingController final : public korvel::Component {
public:
    static inline korvel::Handle<BuildingController> Instance;

    korvel::Handle<korvel::Camera> CameraBuilding;
    /// While set, taps open nothing.
    bool isview = false;
    korvel::MaterialPtr mat;
    korvel::Color color{1};
    korvel::Handle<CameraHandler> cameraHandler;

    void OnGlowing();
    /// The first upgrade of the first visit: the tutorial is over at once, and the camera backs off 4 s later.
    void EndFirstVisit();

protected:
    void onCreate() override;
    void onStart() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    korvel::Routine firstVisit();
    korvel::Routine backOffAfterTutorial();
    void tap();

    korvel::Tween m_pulse;
    /// Where the primary pointer went down, in canvas units, and whether its release would still be a tap.
    glm::vec2 m_pressAt{0};
    bool m_tapping = false;
};

} // namespace velmora
