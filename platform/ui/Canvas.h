#pragma once
// A root of UI. A screen canvas covers the screen in canvas units and is drawn over the world; a world canvas is a
// rectangle in the scene (its RectTransform's size around its pivot) drawn with the world's cameras. Canvases draw,
// and take taps, in sorting order, then in the order they were shown. A canvas inside another keeps its parent's
// order unless it overrides it.

#include "platform/scene/Component.h"
#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvel {

enum class CanvasMode { ScreenOverlay, World };

class Canvas final : public Component {
public:
    [[nodiscard]] CanvasMode renderMode() const { return m_mode; }
    void setRenderMode(CanvasMode mode) { m_mode = mode; }
    [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool override) { m_overrideSorting = override; }

    /// No canvas above it.
    [[nodiscard]] bool isRoot() const;
    /// Drawn and hit on its own: a root, or a nested canvas that overrides sorting.
    [[nodiscard]] bool isSortingRoot() const { return isRoot() || m_overrideSorting; }
    /// The root canvas this one sits in (itself when it is a root).
    [[nodiscard]] Canvas& rootCanvas();
    /// The rectangle of a root canvas in its own space: the screen in canvas units, or the world rectangle.
    [[nodiscard]] UiRect rootRect() const;
    /// The safe area of the screen in canvas units.
    [[nodiscard]] static UiRect safeArea();

    /// Canvases drawn and hit on their own that are active, bottom first.
    static std::vector<Canvas*> sortedCanvases();

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    CanvasMode m_mode = CanvasMode::ScreenOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    std::uint64_t m_shownAt = 0;
};

/// Fades, disables or lets taps through a whole subtree.
class CanvasGroup final : public Component {
public:
    [[nodiscard]] float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }
    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    [[nodiscard]] bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    /// The product of the alphas of the groups on an object and its ancestors up to its root canvas.
    static float alphaAt(const Object& object);
    /// Whether every group on an object and its ancestors lets it be used.
    static bool interactableAt(const Object& object);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace korvel
