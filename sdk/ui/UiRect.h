#pragma once
// The few widget properties the SDK's own screens set: a rectangle laid out by anchors, a text and a filled image.
// Stand-ins for the UI toolkit's widgets on builds that have none.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {

/// A rectangle on the 720 x 1280 canvas, y up: anchors, pivot, anchored position and size offset.
class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    /// Fills the parent exactly.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

class UiText : public Component {
public:
    std::string text;
};

/// An image that can show part of itself, left to right.
class UiImage : public Component {
public:
    float fillAmount = 1;
    bool shown = true;
    std::string sprite;
};

} // namespace korvel
