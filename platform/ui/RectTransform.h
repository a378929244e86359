#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle: anchors (fractions of the parent), a pivot
// (fraction of its own size), the pivot's offset from the anchors, and the size beyond the anchors' span. y is up.
// The object's Transform adds a turn about +Z and a scale; its local position is not used by the UI.

#include "platform/scene/Component.h"
#include "platform/ui/UiGeometry.h"

#include <optional>

namespace korvel {

class Canvas;

/// Where a UI object lies: its own rectangle (around its pivot) and the map from it to its root canvas.
struct UiFrame {
    UiRect rect;
    UiMatrix toCanvas{1.0f};
    Canvas* canvas = nullptr;
};

class RectTransform final : public Component {
public:
    [[nodiscard]] glm::vec2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(glm::vec2 anchor) { m_anchorMin = anchor; }
    [[nodiscard]] glm::vec2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(glm::vec2 anchor) { m_anchorMax = anchor; }
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        m_anchorMin = min;
        m_anchorMax = max;
    }
    [[nodiscard]] glm::vec2 pivot() const { return m_pivot; }
    void setPivot(glm::vec2 pivot) { m_pivot = pivot; }
    [[nodiscard]] glm::vec2 anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(glm::vec2 position) { m_anchoredPosition = position; }
    [[nodiscard]] glm::vec2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(glm::vec2 size) { m_sizeDelta = size; }
    /// Fills the parent, less insets (left, bottom, right, top).
    void stretch(glm::vec4 insets = {0, 0, 0, 0});

    /// The rectangle in its own space, whose origin is the pivot.
    [[nodiscard]] UiRect rect() const;
    /// Where it lies now, or nothing when it is not under a canvas.
    [[nodiscard]] std::optional<UiFrame> frame() const;
    /// Its bounds in canvas units, or an empty rectangle when it is not under a canvas.
    [[nodiscard]] UiRect canvasRect() const;
    /// Its pivot in canvas units.
    [[nodiscard]] glm::vec2 canvasPosition() const;
    /// Moves the pivot to a point in canvas units, keeping anchors and size.
    void setCanvasPosition(glm::vec2 point);

    /// Its own rectangle and the map to the parent's space, laid in a parent rectangle.
    void place(const UiRect& parentRect, UiRect& rect, UiMatrix& toParent) const;

    /// The frame of any object: a root canvas gives the screen (or its world rectangle), an object with a
    /// RectTransform under one gives its place.
    static std::optional<UiFrame> frameOf(const Object& object);
    /// The RectTransform of an object, added when it has none.
    static RectTransform& of(Object& object);

private:
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0, 0};
    glm::vec2 m_sizeDelta{100, 100};
};

/// A new UI object under parent, with a RectTransform: centred, of that size.
RectTransform& makeUiObject(std::string name, Handle<Object> parent, glm::vec2 size = {100, 100});

} // namespace korvel
