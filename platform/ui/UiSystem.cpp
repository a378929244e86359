/*
 * Drives the UI through a frame: lays out groups, turns touches and keys into events, and makes
 * the draw list. Hit testing and drawing both start from walk(), which flattens the canvases into
 * nodes in paint order, each with its resolved rectangle, maps, clip, alpha and tint; read
 * backwards, that list gives the topmost first. uiEvents() lays out before reading input, so
 * touches meet current rectangles, and draw() lays out again to take in what changed since.
 * Pointers stay in m_pointers from press to release, across frames.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Failure.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

UiSystem*& currentSystem() {
    static UiSystem* system = nullptr;
    return system;
}

// Held as corner and size, so each axis runs from -1e9 to -1e9 + 2e9 = 1e9.
constexpr UiRect kNoClip{{-1e9f, -1e9f}, {2e9f, 2e9f}};
/// How a button that cannot be used is tinted.
constexpr Color kDisabledTint{0.65f, 0.65f, 0.65f, 1};
/// How a held button's face darkens.
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};
/// The caret blinks on and off in this many seconds.
constexpr double kCaretBlinkSeconds = 1.0;

glm::vec4 asClip(const UiRect& rect) {
    return {rect.min.x, rect.min.y, rect.size.x, rect.size.y};
}

// An object counts as within itself, so a hit on a button's own graphic qualifies as much as one
// on its label.
bool within(const Object& object, const Object& ancestor) {
    return &object == &ancestor || object.isChildOf(ancestor);
}

// Climbs from the hit object to the first active component that implements Handler, which is how a
// tap on a label reaches the button around it. The root canvas's object is still searched, then
// the climb stops. A null start gives null.
template <class Handler>
Component* nearestHandler(Object* from) {
    for (Object* at = from; at; at = at->parent().tryGet()) {
        for (Component* component : at->components())
            if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled()) return component;
        if (const Canvas* canvas = at->get<Canvas>(); canvas && canvas->isRoot()) break;
    }
    return nullptr;
}

} // namespace

/// One UI object as the walk met it.
struct UiSystem::Node {
    Object* object;
    // In the object's own space; toCanvas takes it to canvas units.
    UiRect rect;
    // Hit tests use this map, so a held button's sinking does not move the area that is tested.
    UiMatrix toCanvas;
    /// Where it is drawn, which differs while a button above it is held down.
    UiMatrix drawToCanvas;
    // In canvas units and always axis-aligned, even when the mask it came from is rotated.
    UiRect clip;
    float alpha;
    // Once false, it stays false for everything walked beneath.
    bool blocksRaycasts;
    // Multiplied on the way down, so a disabled button greys its label as well as its face.
    Color tint;
    int worldCanvas; // -1 for the screen
};

UiSystem::UiSystem(TextRasterizer* rasterizer) {
    if (rasterizer) m_textCache = std::make_unique<TextCache>(*rasterizer);
    // Without a rasterizer this installs null, and texts then paint nothing and measure zero.
    TextCache::current() = m_textCache.get();
    currentSystem() = this;
}

UiSystem::~UiSystem() {
    // Cleared only if still this system's own, so a system made later keeps its cache. It happens
    // before m_textCache is destroyed, so the shared pointer is not left dangling.
    if (TextCache::current() == m_textCache.get()) TextCache::current() = nullptr;
    if (currentSystem() == this) currentSystem() = nullptr;
}

UiSystem* UiSystem::current() {
    return currentSystem();
}

void UiSystem::setScreen(glm::vec2 pixels, UiRect safeArea) {
    // At least one pixel a side keeps UiScreen::scale() above zero without its fallback.
    UiScreen::current().pixels = glm::max(pixels, glm::vec2(1));
    UiScreen::current().safeArea = safeArea;
}

// Lists canvases in their sorted order and parents before children. An inactive object, or a child
// without a RectTransform, is left out together with everything beneath it.
std::vector<UiSystem::Node> UiSystem::walk() {
    std::vector<Node> nodes;
    int worldCanvases = 0;
    for (Canvas* canvas : Canvas::sortedCanvases()) {
        auto frame = RectTransform::frameOf(canvas->object());
        if (!frame) continue;
        const bool world = canvas->rootCanvas().renderMode() == CanvasMode::World;
        const int worldIndex = world ? worldCanvases++ : -1;

        // A std::function rather than auto, because the lambda calls itself by name.
        std::function<void(Object&, const Node&, bool)> visit = [&](Object& object, const Node& above, bool top) {
            if (!object.activeInHierarchy()) return;
            // Starting from a copy of the node above is what passes clip, alpha, tint and the
            // canvas number down the tree.
            Node node = above;
            node.object = &object;
            if (top) {
                node.rect = frame->rect;
                node.toCanvas = frame->toCanvas;
                node.drawToCanvas = frame->toCanvas;
            } else {
                const auto* rect = object.get<RectTransform>();
                if (!rect) return;
                UiMatrix toParent;
                // place() fills in both the rectangle and the map to the parent. In the products
                // below the child's map acts first, then the parent's, so a local point ends up in
                // canvas units.
                rect->place(above.rect, node.rect, toParent);
                node.toCanvas = above.toCanvas * toParent;
                node.drawToCanvas = above.drawToCanvas * toParent;
            }
            for (const CanvasGroup* group : object.getAll<CanvasGroup>()) {
                if (!group->enabled()) continue;
                // Groups multiply: 0.5 inside 0.5 shows at 0.25. Blocking works the other way
                // round from a switch: a group below can turn it off but not back on.
                node.alpha *= group->alpha();
                node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
            }
            if (const Button* button = object.get<Button>()) {
                if (!button->isInteractable()) node.tint *= kDisabledTint;
                if (button->isPressed()) {
                    // A button with a lip sinks by 60% of it, so a lip of 10 units gives 6; one
                    // without sinks by half of kPressDepth.
                    const float depth = button->lipHeight() > 0 ? button->lipHeight() * 0.6f : Button::kPressDepth / 2;
                    // The translation stands on the left, so it acts last and moves straight down
                    // in canvas units even if the button is rotated or scaled. Children build on
                    // this map and sink along.
                    node.drawToCanvas = translation({0, -depth}) * node.drawToCanvas;
                    node.tint *= kPressedTint;
                }
            }
            // Done before the node is stored, so a mask also clips its own graphics. It uses
            // toCanvas, so the clip stays still while a button above is held, and a rotated mask
            // clips to its bounding box.
            if (object.get<RectMask>() || object.get<ScrollRect>())
                node.clip = node.clip.intersect(bounds(node.toCanvas, node.rect));
            nodes.push_back(node);
            for (const auto& child : object.children()) {
                // A nested canvas with its own order is walked as a separate canvas by the outer
                // loop; following it here would list its objects twice.
                if (const Canvas* nested = child->get<Canvas>(); nested && nested->overrideSorting()) continue;
                visit(*child, node, false);
            }
        };
        Node start{nullptr, frame->rect, frame->toCanvas, frame->toCanvas, kNoClip, 1, true, Color(1), worldIndex};
        if (!canvas->isRoot()) {
            // A nested canvas with its own order still fades and clips with what lies above it.
            start.alpha = CanvasGroup::alphaAt(*canvas->object().parent());
        }
        visit(canvas->object(), start, true);
    }
    return nodes;
}

void UiSystem::layout() {
    // Groups are gathered from all canvases before the first one is applied, because the order has
    // to be reversed over the whole list.
    std::vector<LayoutGroup*> groups;
    for (Canvas* canvas : Canvas::sortedCanvases())
        for (LayoutGroup* group : canvas->object().getAllInChildren<LayoutGroup>())
            if (group->isActiveAndEnabled()) groups.push_back(group);
    // Depth first lists parents before children; inner groups go first so outer ones see their fitted sizes.
    for (auto at = groups.rbegin(); at != groups.rend(); ++at) (*at)->apply();
}

// Returns hits topmost first, by reading the nodes and each object's graphics backwards. World
// canvases are skipped, as the point is in the screen's canvas units.
std::vector<UiHit> UiSystem::raycastAll(glm::vec2 canvasPoint) {
    std::vector<UiHit> hits;
    const auto nodes = walk();
    for (auto at = nodes.rbegin(); at != nodes.rend(); ++at) {
        const Node& node = *at;
        if (node.worldCanvas >= 0 || !node.blocksRaycasts || !node.clip.contains(canvasPoint)) continue;
        // In the node's own space its rectangle is axis-aligned, so a rotated object is tested by
        // its true shape and not by its bounds.
        const glm::vec2 local = apply(glm::inverse(node.toCanvas), canvasPoint);
        if (!node.rect.contains(local)) continue;
        const auto graphics = node.object->getAll<Graphic>();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->enabled() && (*graphic)->raycastTarget())
                hits.push_back({Handle<Graphic>(*graphic), Handle<Object>(node.object)});
    }
    return hits;
}

std::optional<UiHit> UiSystem::raycastUI(glm::vec2 canvasPoint) {
    auto hits = raycastAll(canvasPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<glm::vec2> UiSystem::centreOf(const Object& object) {
    auto frame = RectTransform::frameOf(object);
    if (!frame) return std::nullopt;
    // The centre is taken in local space and then mapped, which holds under rotation and scale.
    return apply(frame->toCanvas, frame->rect.center());
}

/// A node that takes taps, as raycastAll tests it: under its clip, inside its rectangle, with a graphic that is a
/// raycast target. Only the topmost one under a point matters for a tap, so its graphics need not be listed.
struct UiSystem::Target {
    Object* object;
    UiRect clip;
    UiRect rect;
    UiMatrix toLocal;
};

// Makes the checks that do not depend on a point, and inverts each map, once, so many points can
// be tested after a single walk. Paint order is kept, which topmostAt() needs.
std::vector<UiSystem::Target> UiSystem::targetsOf(const std::vector<Node>& nodes) {
    std::vector<Target> targets;
    for (const Node& node : nodes) {
        if (node.worldCanvas >= 0 || !node.blocksRaycasts) continue;
        const auto graphics = node.object->getAll<Graphic>();
        if (std::none_of(graphics.begin(), graphics.end(),
                         [](const Graphic* graphic) { return graphic->enabled() && graphic->raycastTarget(); }))
            continue;
        targets.push_back({node.object, node.clip, node.rect, glm::inverse(node.toCanvas)});
    }
    return targets;
}

// The first match from the back of the list is the one painted last, so it covers the others under
// the point.
Object* UiSystem::topmostAt(const std::vector<Target>& targets, glm::vec2 canvasPoint) {
    for (auto at = targets.rbegin(); at != targets.rend(); ++at)
        if (at->clip.contains(canvasPoint) && at->rect.contains(apply(at->toLocal, canvasPoint))) return at->object;
    return nullptr;
}

// Tries a tap on the object's centre: the topmost target there must lead, through
// nearestHandler(), back to this object. A label on top of a button is fine because the climb ends
// at the button, but an unrelated panel over the centre makes the answer false.
bool UiSystem::canTap(const Object& object, const std::vector<Target>& targets) {
    if (!object.activeInHierarchy() || !CanvasGroup::interactableAt(object)) return false;
    if (const Button* button = object.get<Button>(); button && !button->isInteractable()) return false;
    const auto centre = centreOf(object);
    if (!centre) return false;
    Object* hit = topmostAt(targets, *centre);
    if (!hit) return false;
    Component* handler = nearestHandler<PressHandler>(hit);
    return handler && &handler->object() == &object;
}

bool UiSystem::canTap(const Object& object) {
    return canTap(object, targetsOf(walk()));
}

std::vector<Handle<Object>> UiSystem::tappableObjects() {
    // One walk answers every widget's hit test: nothing changes between them.
    const auto nodes = walk();
    const auto targets = targetsOf(nodes);
    // Filled by going through the nodes in order, so the widgets come out in paint order.
    std::vector<Handle<Object>> found;
    for (const Node& node : nodes) {
        const bool widget = node.object->get<Button>() || node.object->get<PressArea>() ||
                            node.object->get<InputField>() || node.object->get<Joystick>();
        if (widget && node.worldCanvas < 0 && canTap(*node.object, targets)) found.emplace_back(node.object);
    }
    return found;
}

// Judges by enabled state, alpha and content alone, so a text that is clipped away or covered is
// still listed.
std::vector<std::string> UiSystem::visibleTexts() {
    std::vector<std::string> texts;
    for (const Node& node : walk())
        for (const Text* text : node.object->getAll<Text>())
            if (text->enabled() && text->color().a * node.alpha > 0 && !text->text().empty())
                texts.push_back(text->shownText());
    return texts;
}

std::vector<UiPlacement> UiSystem::placements() {
    std::vector<UiPlacement> placed;
    for (const Node& node : walk())
        placed.push_back(
            {Handle<Object>(node.object), node.rect, node.toCanvas, node.clip, node.alpha, node.worldCanvas < 0});
    return placed;
}

// Gives one entry per point, in the same order; an empty handle marks a point where no press
// handler is reached.
std::vector<Handle<Object>> UiSystem::tapTargets(const std::vector<glm::vec2>& canvasPoints) {
    const auto targets = targetsOf(walk());
    std::vector<Handle<Object>> reached;
    for (const glm::vec2 point : canvasPoints) {
        Component* handler = nearestHandler<PressHandler>(topmostAt(targets, point));
        reached.push_back(handler ? Handle<Object>(&handler->object()) : Handle<Object>());
    }
    return reached;
}

bool UiSystem::wantsTextInput() const {
    return InputField::focused() != nullptr;
}

// The delta is measured from pointer.last, so callers must send a move's events before they update
// it. With a null handler no hit test is made and over stays false.
PointerEvent UiSystem::eventFor(int id, const Pointer& pointer, glm::vec2 at, const Component* handler) {
    PointerEvent event{id, at, at - pointer.last, pointer.pressAt, false};
    if (handler) {
        const auto hit = raycastUI(at);
        event.over = hit && hit->object.tryGet() && within(*hit->object, handler->object());
    }
    return event;
}

void UiSystem::pointerDown(int id, glm::vec2 at) {
    Pointer pointer{at, at, {}, {}, false};
    const auto hit = raycastUI(at);
    Object* hitObject = hit ? hit->object.tryGet() : nullptr;
    Component* press = nearestHandler<PressHandler>(hitObject);
    // A press anywhere but on the focused field ends its editing, before the new press is
    // delivered.
    if (InputField* field = InputField::focused(); field && field != press) field->deactivateInputField();
    if (press) {
        pointer.press = press;
        const auto* handler = dynamic_cast<PressHandler*>(press);
        // A handler that keeps its press gets no drag partner, so a scroll view around it cannot
        // take the pointer away.
        if (!handler->keepsPressWhenDragged()) pointer.drag = nearestHandler<DragHandler>(hitObject);
    } else {
        pointer.drag = nearestHandler<DragHandler>(hitObject);
    }
    // Stored before the handler is called, so m_pointers already holds this press while
    // onPointerDown() runs.
    m_pointers[id] = pointer;
    if (press) {
        const auto event = eventFor(id, pointer, at, press);
        guarded("pointer down", [&] { dynamic_cast<PressHandler*>(press)->onPointerDown(event); });
    }
}

void UiSystem::pointerMove(int id, glm::vec2 at) {
    auto found = m_pointers.find(id);
    // An unmoved pointer raises no events, which also covers stationary touches.
    if (found == m_pointers.end() || at == found->second.last) return;
    Pointer& pointer = found->second;
    if (Component* press = pointer.press.tryGet()) {
        const auto event = eventFor(id, pointer, at, press);
        guarded("pointer move", [&] { dynamic_cast<PressHandler*>(press)->onPointerMove(event); });
    }
    Component* drag = pointer.drag.tryGet();
    // Distance counts from where the press began, not from the last move, so slow movement adds up
    // to the threshold. Once dragging is set, coming back near the start does not end it.
    if (drag && !pointer.dragging && glm::length(at - pointer.pressAt) >= kDragThreshold) {
        // The drag takes the pointer: what was pressed hears a release away from it.
        if (Component* press = pointer.press.tryGet()) {
            PointerEvent cancel = eventFor(id, pointer, at, nullptr);
            guarded("pointer up", [&] { dynamic_cast<PressHandler*>(press)->onPointerUp(cancel); });
            // Cleared so that pointerUp() does not release the same handler a second time.
            pointer.press = nullptr;
        }
        pointer.dragging = true;
        const auto event = eventFor(id, pointer, at, nullptr);
        guarded("begin drag", [&] { dynamic_cast<DragHandler*>(drag)->onBeginDrag(event); });
    }
    // Also runs in the call that began the drag, so onBeginDrag() is followed at once by an
    // onDrag() with the same position and delta.
    if (drag && pointer.dragging) {
        const auto event = eventFor(id, pointer, at, nullptr);
        guarded("drag", [&] { dynamic_cast<DragHandler*>(drag)->onDrag(event); });
    }
    pointer.last = at;
}

void UiSystem::pointerUp(int id, glm::vec2 at) {
    // Delivers the last stretch of movement first. It may pass the threshold, start a drag and
    // cancel the press, in which case no tap follows below.
    pointerMove(id, at);
    auto found = m_pointers.find(id);
    if (found == m_pointers.end()) return;
    // Copied and erased before the handlers run, so a release is already off the books while they
    // do. The move above set last to this position, so the events below carry a zero delta.
    const Pointer pointer = found->second;
    m_pointers.erase(found);
    if (Component* press = pointer.press.tryGet()) {
        const auto event = eventFor(id, pointer, at, press);
        guarded("pointer up", [&] { dynamic_cast<PressHandler*>(press)->onPointerUp(event); });
    }
    if (Component* drag = pointer.drag.tryGet(); drag && pointer.dragging) {
        const auto event = eventFor(id, pointer, at, nullptr);
        guarded("end drag", [&] { dynamic_cast<DragHandler*>(drag)->onEndDrag(event); });
    }
}

void UiSystem::readInput() {
    const UiScreen& screen = UiScreen::current();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::getTouch(i);
        const glm::vec2 at = screen.toCanvas(touch.position);
        const bool known = m_pointers.contains(touch.fingerId);
        switch (touch.phase) {
        case TouchPhase::Began: pointerDown(touch.fingerId, at); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger first met after its Began phase is taken as pressed where it is now.
            if (!known)
                pointerDown(touch.fingerId, at);
            else
                pointerMove(touch.fingerId, at);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A press and release inside one frame still taps.
            if (!known) pointerDown(touch.fingerId, at);
            pointerUp(touch.fingerId, at);
            break;
        }
    }
    // A pointer that vanished without an end (input reset) is released where it was last.
    std::vector<int> gone;
    // The ids are collected first, because pointerUp() erases from m_pointers and would invalidate
    // this loop's iterator.
    for (const auto& [id, pointer] : m_pointers) {
        bool present = false;
        for (int i = 0; i < Input::touchCount(); ++i) present = present || Input::getTouch(i).fingerId == id;
        if (!present) gone.push_back(id);
    }
    // Passing the last position means the move inside pointerUp() raises nothing, so only the
    // release is heard.
    for (int id : gone) pointerUp(id, m_pointers[id].last);
}

void UiSystem::typeInto() {
    InputField* field = InputField::focused();
    if (!field) return;
    if (Input::getKeyDown(Key::Backspace)) field->backspace();
    if (Input::getKeyDown(Key::Left)) field->moveCaret(-1);
    if (Input::getKeyDown(Key::Right)) field->moveCaret(1);
    if (!Input::inputString().empty()) field->insert(Input::inputString());
    // Comes after the insert, so characters typed in the same frame as Return still reach the
    // field.
    if (Input::getKeyDown(Key::Return)) field->deactivateInputField();
}

void UiSystem::uiEvents() {
    layout();
    readInput();
    typeInto();
    // Scroll views tick after the input has been read, so they continue from where this frame's
    // drags left them.
    const float seconds = Time::unscaledDeltaTime();
    for (Canvas* canvas : Canvas::sortedCanvases())
        for (ScrollRect* scroll : canvas->object().getAllInChildren<ScrollRect>()) scroll->tick(seconds);
}

void UiSystem::draw() {
    layout();
    m_drawList.clear();
    const UiScreen& screen = UiScreen::current();
    m_drawList.canvasSize = screen.canvasSize();
    m_drawList.pixelsPerUnit = screen.scale();
    const InputField* editing = InputField::focused();
    // The caret shows in the first half of each period: at 12.3 seconds the remainder 0.3 is below
    // 0.5, at 12.7 it is not.
    const bool caretOn = std::fmod(Time::unscaledTime(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2;
    for (const Node& node : walk()) {
        std::vector<UiQuad>* out = &m_drawList.quads;
        if (node.worldCanvas >= 0) {
            if (static_cast<int>(m_drawList.worldCanvases.size()) <= node.worldCanvas) {
                m_drawList.worldCanvases.emplace_back();
                m_drawList.worldCanvases.back().canvasToWorld = node.object->transform().localToWorld();
            }
            out = &m_drawList.worldCanvases[static_cast<std::size_t>(node.worldCanvas)].quads;
        }
        // Painting uses drawToCanvas, so held buttons appear sunk. World canvases take 1 pixel per
        // unit, since the screen's scale applies to screen canvases alone.
        PaintContext context{
            node.rect, node.drawToCanvas, asClip(node.clip), node.alpha, node.worldCanvas >= 0 ? 1.0f : screen.scale(),
            node.tint};
        const Button* button = node.object->get<Button>();
        for (Graphic* graphic : node.object->getAll<Graphic>()) {
            if (!graphic->enabled()) continue;
            // The lip is the button's own image painted first, lower and shaded, so the face then
            // covers all but its bottom edge. It starts from toCanvas and stays still while the
            // face sinks: with a lip of 10 the held face drops 6, leaving 4 in view.
            if (button && button->lipHeight() > 0 && dynamic_cast<Image*>(graphic)) {
                PaintContext lip = context;
                lip.toCanvas = translation({0, -button->lipHeight()}) * node.toCanvas;
                lip.tint *= Color(button->lipShade(), button->lipShade(), button->lipShade(), 1);
                guarded("ui paint", [&] { graphic->paint(*out, lip); });
            }
            guarded("ui paint", [&] { graphic->paint(*out, context); });
            // Drawn straight after its text, so the caret lies on top of it. The comparison proves
            // that this graphic is the field's Text, which makes the cast below valid.
            if (editing && caretOn && editing->textComponent().tryGet() == graphic) {
                const auto* text = static_cast<const Text*>(graphic);
                const UiRect caret = editing->caretRect();
                // The quad is given no texture, so it draws as plain colour, in the text's own
                // colour and faded with it.
                UiQuad quad;
                quad.corners = {
                    apply(context.toCanvas, caret.min), apply(context.toCanvas, {caret.max().x, caret.min.y}),
                    apply(context.toCanvas, caret.max()), apply(context.toCanvas, {caret.min.x, caret.max().y})};
                quad.tint = Color(text->color().r, text->color().g, text->color().b, text->color().a * node.alpha);
                quad.clip = context.clip;
                out->push_back(quad);
            }
        }
    }
}

void UiSystem::endFrame() {
    // Without a rasterizer there is no cache to age.
    if (m_textCache) m_textCache->endFrame();
}

} // namespace korvel
