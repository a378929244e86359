#pragma once
// In-scene billboards along the track: placed from the providers in rotation, freed with the level. With no
// manager in the scene every call is harmless and no billboard comes back.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {

enum class AdCanvasSize { Size6x5 = 0, Size32x5 = 1, Size4x3Video = 2, Size300x600 = 3, Size960x540 = 4 };

/// One placed billboard.
class BaseAdCanvasObject : public Component {
public:
    virtual void setFollowY(bool isfl, float yTaget) {
        m_followY = isfl;
        m_targetY = yTaget;
    }

protected:
    bool m_followY = false;
    float m_targetY = 0;
};

class AdCanvasHelper final : public Component {
public:
    static inline Handle<AdCanvasHelper> Instance;

    /// A billboard of that size and placement at pos, or none (no manager, a low-end device, no provider).
    static BaseAdCanvasObject* GenAd(AdCanvasSize type, const std::string& placement, float posX, float posY,
                                     float posZ, bool isDisableObj, float forwardX, float forwardY, float forwardZ,
                                     Object* target, int stateLookat, bool isFloowY, int typeExcluse);
    static void FreeAll();
    static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
};

} // namespace korvel
