#pragma once
// The UI's part of the frame. In the UI-events step it lays out layout groups, turns the pointer, touches, keys and
// typed text of Input into widget events and lets scroll views glide; in the drawing step it makes the draw list.
// It needs no window: layout, taps and events run the same headless. Main thread only.

#include "platform/scene/Engine.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiScreen.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

class Canvas;
class Graphic;

/// A graphic under a point.
struct UiHit {
    Handle<Graphic> graphic;
    Handle<Object> object;
};

/// Where a shown UI object lies now, as a player would see it: for checks of a screen's layout.
struct UiPlacement {
    Handle<Object> object;
    UiRect rect;          // its own rectangle, around its pivot
    UiMatrix toCanvas;    // from its own space to canvas units
    UiRect clip;          // what the masks above it leave visible, in canvas units
    float alpha = 1;      // its groups' fade
    bool onScreen = true; // on a screen canvas, not one in the world
};

class UiSystem final : public FrameSystem {
public:
    /// A press that moves this far, in canvas units, becomes a drag.
    static constexpr float kDragThreshold = 12;

    /// Without a rasteriser texts are laid out and listed but not drawn.
    explicit UiSystem(TextRasterizer* rasterizer = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The one that lives now, or null.
    static UiSystem* current();

    /// The view's size in pixels and its safe area (pixels from the lower left; empty for all of it).
    void setScreen(glm::vec2 pixels, UiRect safeArea = {});
    [[nodiscard]] const UiScreen& screen() const { return UiScreen::current(); }

    void uiEvents() override;
    void draw() override;
    void endFrame() override;

    /// What the last drawing step made.
    [[nodiscard]] const UiDrawList& drawList() const { return m_drawList; }

    /// Every graphic that takes taps under a point of the screen canvases (canvas units), topmost first: higher
    /// canvas order first, then later in the hierarchy. Groups that let taps through and clipped parts are skipped.
    [[nodiscard]] std::vector<UiHit> raycastAll(glm::vec2 canvasPoint);
    [[nodiscard]] std::optional<UiHit> raycastUI(glm::vec2 canvasPoint);
    /// The centre of an object's rectangle in canvas units.
    [[nodiscard]] static std::optional<glm::vec2> centreOf(const Object& object);
    /// Shown, usable and not covered at its centre: a tap there reaches it.
    [[nodiscard]] bool canTap(const Object& object);
    /// The widgets that a tap reaches now, in drawing order.
    [[nodiscard]] std::vector<Handle<Object>> tappableObjects();
    /// The texts on screen now (shown, not fully faded), in drawing order.
    [[nodiscard]] std::vector<std::string> visibleTexts();
    /// Every shown UI object, in drawing order.
    [[nodiscard]] std::vector<UiPlacement> placements();
    /// For each point of the screen canvases, the widget that a tap there reaches, or an empty handle: one walk
    /// answers them all.
    [[nodiscard]] std::vector<Handle<Object>> tapTargets(const std::vector<glm::vec2>& canvasPoints);

    /// Whether a field is being edited, so the window should deliver typed text.
    [[nodiscard]] bool wantsTextInput() const;
    [[nodiscard]] TextCache* textCache() { return m_textCache.get(); }

    /// Lays out every active layout group now, innermost first.
    void layout();

private:
    struct Node;
    struct Pointer {
        glm::vec2 pressAt{0};
        glm::vec2 last{0};
        Handle<Component> press;
        Handle<Component> drag;
        bool dragging = false;
    };

    std::vector<Node> walk();
    struct Target;
    /// The screen nodes that take taps, bottom to top, ready to test points against.
    static std::vector<Target> targetsOf(const std::vector<Node>& nodes);
    /// The object of the topmost target under a point, or null.
    static Object* topmostAt(const std::vector<Target>& targets, glm::vec2 canvasPoint);
    static bool canTap(const Object& object, const std::vector<Target>& targets);
    void pointerDown(int id, glm::vec2 at);
    void pointerMove(int id, glm::vec2 at);
    void pointerUp(int id, glm::vec2 at);
    void readInput();
    void typeInto();
    PointerEvent eventFor(int id, const Pointer& pointer, glm::vec2 at, const Component* handler);

    std::unique_ptr<TextCache> m_textCache;
    UiDrawList m_drawList;
    std::map<int, Pointer> m_pointers;
};

} // namespace korvel
