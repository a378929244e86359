/*
 * Keeps a process-wide list of activated canvases, puts it in drawing order, and answers questions
 * that need a walk up the object tree. Activation appends a handle and stamps the canvas from a
 * growing counter, and deactivation takes the handle out. sortedCanvases drops dead handles,
 * filters the rest and sorts them by order, then stamp. The group queries climb from an object
 * through its parents and stop after the root canvas.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

#include <algorithm>

namespace korvel {

namespace {

std::vector<Handle<Canvas>>& shownCanvases() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

std::uint64_t& showCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

Canvas* canvasAbove(const Object& object) {
    // The search starts at the parent so that a canvas is not found as its own ancestor, which
    // would keep rootCanvas looping.
    Object* parent = object.parent().tryGet();
    return parent ? parent->getInParent<Canvas>() : nullptr;
}

} // namespace

bool Canvas::isRoot() const {
    return canvasAbove(object()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* at = this;
    while (Canvas* above = canvasAbove(at->object())) at = above;
    return *at;
}

UiRect Canvas::rootRect() const {
    if (m_mode == CanvasMode::ScreenOverlay) return {{0, 0}, UiScreen::current().canvasSize()};
    const RectTransform* rect = object().get<RectTransform>();
    const glm::vec2 size = rect ? rect->sizeDelta() : glm::vec2(100, 100);
    const glm::vec2 pivot = rect ? rect->pivot() : glm::vec2(0.5f);
    // The pivot is the origin: a size of 200 by 100 with pivot (0.5, 0) puts min at (-100, 0).
    return {-size * pivot, size};
}

UiRect Canvas::safeArea() {
    return UiScreen::current().safeAreaCanvas();
}

void Canvas::onActivate() {
    m_shownAt = ++showCounter();
    shownCanvases().emplace_back(this);
}

void Canvas::onDeactivate() {
    std::erase_if(shownCanvases(), [this](const Handle<Canvas>& canvas) { return canvas.tryGet() == this; });
}

std::vector<Canvas*> Canvas::sortedCanvases() {
    auto& shown = shownCanvases();
    std::erase_if(shown, [](const Handle<Canvas>& canvas) { return canvas.tryGet() == nullptr; });
    std::vector<Canvas*> sorted;
    for (const auto& canvas : shown)
        if (canvas->isActiveAndEnabled() && canvas->isSortingRoot()) sorted.push_back(canvas.tryGet());
    // A nested canvas without an order of its own sorts with its root's.
    auto orderOf = [](Canvas* canvas) {
        return canvas->overrideSorting() ? canvas->sortingOrder() : canvas->rootCanvas().sortingOrder();
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](Canvas* a, Canvas* b) {
        // Equal orders fall back to the activation stamp, so a canvas that is deactivated and
        // activated again lands above its equals.
        if (orderOf(a) != orderOf(b)) return orderOf(a) < orderOf(b);
        return a->m_shownAt < b->m_shownAt;
    });
    return sorted;
}

float CanvasGroup::alphaAt(const Object& object) {
    float alpha = 1;
    for (const Object* at = &object; at; at = at->parent().tryGet()) {
        for (const CanvasGroup* group : at->getAll<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
        // The test comes after the groups of this object, so those on the root canvas count and
        // those above it do not.
        if (const Canvas* canvas = at->get<Canvas>(); canvas && canvas->isRoot()) break;
    }
    return alpha;
}

bool CanvasGroup::interactableAt(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().tryGet()) {
        for (const CanvasGroup* group : at->getAll<CanvasGroup>())
            if (group->enabled() && !group->interactable()) return false;
        if (const Canvas* canvas = at->get<Canvas>(); canvas && canvas->isRoot()) break;
    }
    return true;
}

} // namespace korvel
