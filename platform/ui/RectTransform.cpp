/*
 * Finds where a UI object lies by climbing its parents to a root canvas and combining the maps on
 * the way back. No result is cached, so each query repeats the climb and sees the current anchors,
 * sizes and poses. When the chain to a canvas is broken there is no frame, and the queries built
 * on it return fallbacks.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace korvel {

void RectTransform::stretch(glm::vec4 insets) {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    // The anchors span the whole parent, so the delta is what the insets take away: 10 left and 30
    // right give -40, and a centred pivot then sits at 10 - 20 = -10.
    m_sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    // The lower-left corner lands at the left and bottom insets, wherever the pivot is.
    m_anchoredPosition = {insets.x - (insets.x + insets.z) * m_pivot.x, insets.y - (insets.y + insets.w) * m_pivot.y};
}

void RectTransform::place(const UiRect& parentRect, UiRect& rect, UiMatrix& toParent) const {
    const glm::vec2 anchorLow = parentRect.min + m_anchorMin * parentRect.size;
    const glm::vec2 anchorHigh = parentRect.min + m_anchorMax * parentRect.size;
    const glm::vec2 size = (anchorHigh - anchorLow) + m_sizeDelta;
    // The pivot fraction also picks the reference point between the anchors, so the offset is
    // measured from the same fraction of their span.
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
    // The origin is the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
    rect = {-size * m_pivot, size};
    const Transform& pose = transform();
    const glm::vec3 scale = pose.localScale();
    // Turn and scale come first, about the pivot at the origin, and the move into the parent's
    // space last; the other order would swing the pivot away.
    toParent = translation(pivotAt) * rotationScale(pose.localEulerAngles().z, {scale.x, scale.y});
}

std::optional<UiFrame> RectTransform::frameOf(const Object& object) {
    // Ends the recursion. A canvas that is not a root is treated as an ordinary object and needs a
    // RectTransform.
    if (Canvas* canvas = object.get<Canvas>(); canvas && canvas->isRoot())
        return UiFrame{canvas->rootRect(), UiMatrix(1.0f), canvas};
    const auto* self = object.get<RectTransform>();
    const Object* parent = object.parent().tryGet();
    // One ancestor without a RectTransform, below the root canvas, leaves everything under it
    // without a frame.
    if (!self || !parent) return std::nullopt;
    auto parentFrame = frameOf(*parent);
    if (!parentFrame) return std::nullopt;
    UiFrame frame;
    UiMatrix toParent;
    self->place(parentFrame->rect, frame.rect, toParent);
    frame.toCanvas = parentFrame->toCanvas * toParent;
    frame.canvas = parentFrame->canvas;
    return frame;
}

UiRect RectTransform::rect() const {
    if (auto found = frame()) return found->rect;
    // With no parent rectangle to measure, the anchors' span counts as zero.
    return {-m_sizeDelta * m_pivot, m_sizeDelta};
}

std::optional<UiFrame> RectTransform::frame() const {
    return frameOf(object());
}

UiRect RectTransform::canvasRect() const {
    auto found = frame();
    return found ? bounds(found->toCanvas, found->rect) : UiRect{};
}

glm::vec2 RectTransform::canvasPosition() const {
    auto found = frame();
    return found ? apply(found->toCanvas, {0, 0}) : glm::vec2(0);
}

void RectTransform::setCanvasPosition(glm::vec2 point) {
    auto found = frame();
    if (!found) return;
    // Only the translation changes, so the offset in the parent's space is the difference mapped back.
    const glm::vec2 now = apply(found->toCanvas, {0, 0});
    const Object* parent = object().parent().tryGet();
    auto parentFrame = parent ? frameOf(*parent) : std::nullopt;
    // A root canvas has a frame but may have no parent frame, and then stays where it is.
    if (!parentFrame) return;
    const UiMatrix toParentSpace = glm::inverse(parentFrame->toCanvas);
    // Subtracting two mapped points cancels the translation: under a parent scaled by 2, a canvas
    // move of 10 changes the offset by 5.
    const glm::vec2 delta = apply(toParentSpace, point) - apply(toParentSpace, now);
    m_anchoredPosition += delta;
}

RectTransform& RectTransform::of(Object& object) {
    if (auto* found = object.get<RectTransform>()) return *found;
    return object.add<RectTransform>();
}

RectTransform& makeUiObject(std::string name, Handle<Object> parent, glm::vec2 size) {
    auto made = Object::create(std::move(name), parent);
    auto& rect = RectTransform::of(*made);
    rect.setSizeDelta(size);
    return rect;
}

} // namespace korvel
