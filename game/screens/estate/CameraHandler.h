#pragma once
// The touch camera of the estate: one finger pans the camera's parent, two or three fingers (or the wheel) change the
// field of view, and a tapped item is zoomed in on. The pan range narrows as the view zooms in. Idle during the first
// visit's tutorial and while the free-upgrade popup is open.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {
class Camera;
struct Touch;
} // namespace korvel

namespace velmora {

/// One tracked finger.
struct MyTouch {
    int touchid = 0;
    glm::vec2 pos{0};
};

class CameraHandler final : public korvel::Component {
public:
    static inline korvel::Handle<CameraHandler> Instance;
    /// Where an item zoom ends; below what a pinch may reach.
    static constexpr float kItemZoom = 3.5f;

    bool isTouchItem = false;
    bool popupIsShow = false;
    korvel::Handle<korvel::Object> ContainCamera;
    korvel::Handle<korvel::Camera> cam;
    glm::vec2 BoundsX{-40, 140};
    glm::vec2 BoundsZ{-470, -360};
    glm::vec2 currentBoundX{0};
    glm::vec2 currentBoundZ{0};
    float minzoom = 5;
    float maxzoom = 25;
    float willZoom = 0;
    bool flagZoom = false;
    float lastDis4Zoom = 0;
    float zeroCheckFloat = 1;
    std::vector<MyTouch> listTouch;
    glm::vec3 lastPanPosition{0};
    glm::vec3 delMoveCam{0};
    glm::vec3 newposcam{0};

    void calcuBound();
    [[nodiscard]] float calcuDis() const;
    void checkAddTouch(const korvel::Touch& tt);
    void checkRemoveTouch(const korvel::Touch& tt);
    void checkmoveTouch(const korvel::Touch& tt);
    void handZoom();
    void zoomCam();
    void moveCam();
    void Handmove(glm::vec3 pos);

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void handleTouches();
    void handleWheel();
    [[nodiscard]] float fieldOfView() const;
    void setFieldOfView(float degrees);
    [[nodiscard]] glm::vec3 parentPosition() const;

    /// The wheel's target survives the frames without a finger until the zoom settles.
    bool m_wheelZoom = false;
};

} // namespace velmora
