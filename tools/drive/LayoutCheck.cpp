#include "tools/drive/LayoutCheck.h"

#include "platform/render/Camera.h"
#include "platform/standins/TestAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace velmora {
namespace {

using korvel::Object;
using korvel::UiPlacement;
using korvel::UiRect;

/// Less than this, in canvas units, is a rounding of the layout, not a fault a player sees.
constexpr float kSlack = 1.5f;
/// Points tried across a widget, per side, to find whether a tap reaches it anywhere.
constexpr int kProbesPerSide = 5;
/// Rasterised coverage below this (of 255) is the edge's smoothing, not ink.
constexpr int kInkAlpha = 32;

bool isWidget(const Object& object) {
    return object.get<korvel::Button>() || object.get<korvel::PressArea>() || object.get<korvel::InputField>() ||
           object.get<korvel::Joystick>();
}

/// Whether it draws anything a player can see: an enabled graphic that is not fully transparent.
bool drawsSomething(const UiPlacement& placed) {
    if (placed.alpha <= 0) return false;
    for (const korvel::Graphic* graphic : placed.object->getAll<korvel::Graphic>()) {
        if (!graphic->enabled() || graphic->color().a <= 0) continue;
        const auto* text = dynamic_cast<const korvel::Text*>(graphic);
        if (!text || !text->text().empty()) return true;
    }
    return false;
}

UiRect boundsOf(const UiPlacement& placed) {
    return korvel::bounds(placed.toCanvas, placed.rect);
}

UiRect unite(const std::optional<UiRect>& a, const UiRect& b) {
    return a ? UiRect::fromCorners(glm::min(a->min, b.min), glm::max(a->max(), b.max())) : b;
}

/// What its images draw, in canvas units: a radial fill or a shape draws less than its rectangle.
UiRect paintedBounds(const UiPlacement& placed) {
    korvel::PaintContext context{placed.rect, placed.toCanvas};
    context.alpha = placed.alpha;
    std::vector<korvel::UiQuad> quads;
    for (korvel::Graphic* graphic : placed.object->getAll<korvel::Graphic>())
        if (graphic->enabled() && !dynamic_cast<korvel::Text*>(graphic)) graphic->paint(quads, context);
    std::optional<UiRect> painted;
    for (const korvel::UiQuad& quad : quads)
        for (const glm::vec2 corner : quad.corners) painted = unite(painted, {corner, {0, 0}});
    return painted ? *painted : boundsOf(placed);
}

bool overlaps(const UiRect& a, const UiRect& b) {
    const UiRect both = a.intersect(b);
    return both.width() > kSlack && both.height() > kSlack;
}

bool inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

/// How far a rectangle reaches out of another, on its worst side.
float overhang(const UiRect& inner, const UiRect& outer) {
    return std::max({outer.min.x - inner.min.x, outer.min.y - inner.min.y, inner.max().x - outer.max().x,
                     inner.max().y - outer.max().y, 0.0f});
}

/// The inked part of a drawn text in canvas units: the bitmap's covered pixels, laid where the text was drawn.
std::optional<UiRect> inkOf(const UiPlacement& placed, const korvel::Text& text) {
    const auto& bitmap = text.drawnBitmap();
    if (!bitmap || bitmap->width == 0 || bitmap->height == 0) return std::nullopt;
    int left = bitmap->width, right = -1, top = bitmap->height, bottom = -1;
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x)
            if (bitmap->pixels[static_cast<std::size_t>((y * bitmap->width + x) * 4 + 3)] >= kInkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    const UiRect drawn = text.drawnRect();
    const glm::vec2 perPixel = drawn.size / glm::vec2(bitmap->width, bitmap->height);
    // Bitmap rows run from the top; the canvas's y runs up.
    const glm::vec2 low{drawn.min.x + static_cast<float>(left) * perPixel.x,
                        drawn.max().y - static_cast<float>(bottom + 1) * perPixel.y};
    const glm::vec2 high{drawn.min.x + static_cast<float>(right + 1) * perPixel.x,
                         drawn.max().y - static_cast<float>(top) * perPixel.y};
    return korvel::bounds(placed.toCanvas, UiRect::fromCorners(low, high));
}

bool onListed(const Object& object, const std::unordered_set<const Object*>& listed) {
    for (const Object* at = object.parent().tryGet(); at; at = at->parent().tryGet())
        if (listed.contains(at)) return true;
    return false;
}

/// Where a rectangle of the placement's canvas lands on the screen's canvas: a label on a canvas in the world is seen
/// through the main camera. Nothing when it is behind the camera.
const Object* rootCanvasOf(const Object& object) {
    const Object* root = &object;
    while (root && !(root->get<korvel::Canvas>() && root->get<korvel::Canvas>()->isRoot()))
        root = root->parent().tryGet();
    return root;
}

std::optional<UiRect> seenOnScreen(const UiPlacement& placed, const UiRect& box) {
    if (placed.onScreen) return box;
    const Object* root = rootCanvasOf(*placed.object);
    const korvel::Camera* camera = korvel::Camera::main();
    if (!root || !camera) return std::nullopt;
    const korvel::UiScreen& screen = korvel::UiScreen::current();
    std::optional<UiRect> seen;
    for (const glm::vec2 corner :
         {box.min, box.max(), glm::vec2(box.min.x, box.max().y), glm::vec2(box.max().x, box.min.y)}) {
        const glm::vec4 world = root->transform().localToWorld() * glm::vec4(corner, 0, 1);
        const glm::vec3 at = camera->worldToScreenPoint(glm::vec3(world), screen.pixels);
        if (at.z <= camera->nearClip()) return std::nullopt;
        seen = unite(seen, {screen.toCanvas(glm::vec2(at)), {0, 0}});
    }
    return seen;
}

/// Whether a tap reaches the widget anywhere across it: covered wholly, it is no longer there for the player.
std::vector<bool> reachable(korvel::UiSystem& ui, const std::vector<const UiPlacement*>& widgets) {
    std::vector<glm::vec2> points;
    for (const UiPlacement* widget : widgets) {
        const UiRect box = boundsOf(*widget).intersect(widget->clip);
        for (int i = 0; i < kProbesPerSide; ++i)
            for (int j = 0; j < kProbesPerSide; ++j)
                points.push_back(box.min + box.size * (glm::vec2(i, j) + 0.5f) / float(kProbesPerSide));
    }
    const auto reached = ui.tapTargets(points);
    std::vector<bool> live;
    for (std::size_t w = 0; w < widgets.size(); ++w) {
        bool any = false;
        for (std::size_t p = 0; p < kProbesPerSide * kProbesPerSide; ++p)
            any = any || reached[w * kProbesPerSide * kProbesPerSide + p].tryGet() == widgets[w]->object.tryGet();
        live.push_back(any);
    }
    return live;
}

struct Screen {
    UiRect canvas;
    std::optional<UiRect> banner;
};

/// A backdrop spans the whole screen: the dim behind a card, a tap-anywhere catcher. It lies under everything.
bool isBackdrop(const UiRect& box, const Screen& screen) {
    return inside(screen.canvas, box);
}

const Object* bannerRoot(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().tryGet())
        if (at->name() == korvel::kTestBannerName && at->get<korvel::Canvas>()) return at;
    return nullptr;
}

Screen screenOf(const std::vector<UiPlacement>& placed) {
    Screen screen{{{0, 0}, korvel::UiScreen::current().canvasSize()}, std::nullopt};
    for (const UiPlacement& each : placed) {
        if (!each.onScreen || !drawsSomething(each) || !bannerRoot(*each.object)) continue;
        screen.banner = unite(screen.banner, boundsOf(each));
    }
    return screen;
}

bool scrolled(const Object& object) {
    for (const Object* at = object.parent().tryGet(); at; at = at->parent().tryGet())
        if (at->get<korvel::ScrollRect>()) return true;
    return false;
}

void checkText(const UiPlacement& placed, const korvel::Text& text, const std::vector<UiPlacement>& all,
               const std::unordered_map<const Object*, std::size_t>& indexOf, std::vector<std::string>& out) {
    if (!text.enabled() || text.color().a <= 0) return;
    const auto ink = inkOf(placed, text);
    if (!ink) return;
    const std::string name = fmt::format("{} \"{}\"", shortPath(*placed.object), text.shownText());
    if (const float over = overhang(*ink, boundsOf(placed)); over > kSlack)
        out.push_back(fmt::format("text runs out of its box: {} by {:.0f} units", name, over));
    // A row half scrolled out of its list is scrolling, not cut off.
    if (const float over = overhang(*ink, placed.clip); over > kSlack && !scrolled(*placed.object))
        out.push_back(fmt::format("text cut off by a mask: {} by {:.0f} units", name, over));
    // The card or button it is written on: the nearest shown ancestor that draws a box.
    for (const Object* at = placed.object->parent().tryGet(); at; at = at->parent().tryGet()) {
        const auto found = indexOf.find(at);
        if (found == indexOf.end()) break;
        const UiPlacement& under = all[found->second];
        if (!drawsSomething(under) || at->get<korvel::Text>()) continue;
        if (const float over = overhang(*ink, boundsOf(under)); over > kSlack)
            out.push_back(fmt::format("text runs out of {}: {} by {:.0f} units", shortPath(*at), name, over));
        break;
    }
}

using IndexOf = std::unordered_map<const Object*, std::size_t>;
using Shown = std::vector<std::optional<UiRect>>;

// What each object shows: its own box when it draws, else what shows on it (a clear button with an icon is seen as
// its icon). Children follow their parents in the list, so one pass from the end gathers them.
Shown shownBounds(const std::vector<UiPlacement>& placed, const IndexOf& indexOf) {
    Shown shown(placed.size()), onIt(placed.size());
    for (std::size_t i = placed.size(); i-- > 0;) {
        const UiPlacement& each = placed[i];
        if (drawsSomething(each)) {
            shown[i] = paintedBounds(each);
            // A button's lip is drawn below its face.
            if (const auto* button = each.object->get<korvel::Button>(); button && button->lipHeight() > 0)
                shown[i] = unite(shown[i], {shown[i]->min - glm::vec2(0, button->lipHeight()), shown[i]->size});
            if (const auto* text = each.object->get<korvel::Text>())
                if (const auto ink = inkOf(each, *text)) shown[i] = ink;
        } else {
            shown[i] = onIt[i];
        }
        // Only the part a mask lets through shows; a row scrolled out of its list is not on screen at all.
        if (shown[i]) shown[i] = shown[i]->intersect(each.clip);
        if (shown[i] && (shown[i]->width() <= 0 || shown[i]->height() <= 0)) shown[i].reset();
        const auto parent = indexOf.find(each.object->parent().tryGet());
        if (shown[i] && parent != indexOf.end()) onIt[parent->second] = unite(onIt[parent->second], *shown[i]);
    }
    return shown;
}

// Lists what is off the screen, under the banner or cut in its text; answers the widgets that a player can tap.
std::vector<std::size_t> checkPlacements(const std::vector<UiPlacement>& placed, const Shown& shown,
                                         const IndexOf& indexOf, const Screen& screen, std::vector<std::string>& out) {
    std::vector<std::size_t> widgets;
    std::unordered_set<const Object*> cut, underBanner;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const UiPlacement& each = placed[i];
        if (!shown[i] || (each.onScreen && isBackdrop(boundsOf(each), screen))) continue;
        if (each.onScreen && isWidget(*each.object) && korvel::CanvasGroup::interactableAt(*each.object))
            widgets.push_back(i);
        if (!drawsSomething(each)) continue;
        const Object* root = each.onScreen ? nullptr : rootCanvasOf(*each.object);
        const std::string name = root ? shortPath(*root) + ": " + each.object->name() : shortPath(*each.object);
        // Wholly off the screen is out of sight, as a label of the estate far from the view is; half off is cut.
        // What lies on something already listed is listed with it.
        const auto seen = seenOnScreen(each, *shown[i]);
        if (seen && overlaps(*seen, screen.canvas) && !onListed(*each.object, cut)) {
            if (const float over = overhang(*seen, screen.canvas); over > kSlack) {
                out.push_back(fmt::format("off the screen: {} by {:.0f} units", name, over));
                cut.insert(each.object.tryGet());
                // A label in the world is one thing however many parts it has.
                if (root) cut.insert(root);
            }
            if (screen.banner && !bannerRoot(*each.object) && overlaps(*seen, *screen.banner) &&
                !onListed(*each.object, underBanner)) {
                out.push_back(fmt::format("under the banner: {} by {:.0f} units", name,
                                          seen->intersect(*screen.banner).height()));
                underBanner.insert(each.object.tryGet());
            }
        }
        if (const auto* text = each.object->get<korvel::Text>()) checkText(each, *text, placed, indexOf, out);
    }
    return widgets;
}

// Lists the tappable widgets that are too small, and those that overlap one another.
void checkTappables(korvel::UiSystem& ui, const std::vector<UiPlacement>& placed, const Shown& shown,
                    const std::vector<std::size_t>& widgets, std::vector<std::string>& out) {
    std::vector<const UiPlacement*> candidates;
    for (const std::size_t i : widgets) candidates.push_back(&placed[i]);
    const std::vector<bool> live = reachable(ui, candidates);
    for (std::size_t a = 0; a < widgets.size(); ++a) {
        if (!live[a]) continue;
        const Object& objectA = *placed[widgets[a]].object;
        // Its size is where a tap lands; what overlaps is what a player sees.
        const UiRect hit = boundsOf(placed[widgets[a]]);
        if (std::min(hit.width(), hit.height()) < kSmallestTappable - kSlack)
            out.push_back(fmt::format("too small to tap: {} is {:.0f} x {:.0f} units", shortPath(objectA), hit.width(),
                                      hit.height()));
        const UiRect boxA = *shown[widgets[a]];
        for (std::size_t b = a + 1; b < widgets.size(); ++b) {
            if (!live[b]) continue;
            const Object& objectB = *placed[widgets[b]].object;
            const UiRect boxB = *shown[widgets[b]];
            if (!overlaps(boxA, boxB)) continue;
            // A widget wholly inside the button it belongs to is part of that button.
            if (objectB.isChildOf(objectA) && inside(boxB, boxA)) continue;
            if (objectA.isChildOf(objectB) && inside(boxA, boxB)) continue;
            const UiRect both = boxA.intersect(boxB);
            out.push_back(fmt::format("tappables overlap: {} and {}, {:.0f} x {:.0f} units", shortPath(objectA),
                                      shortPath(objectB), both.width(), both.height()));
        }
    }
}

} // namespace

std::string shortPath(const Object& object) {
    const Object* parent = object.parent().tryGet();
    return parent ? parent->name() + "/" + object.name() : object.name();
}

std::vector<std::string> layoutFindings() {
    auto* ui = korvel::UiSystem::current();
    if (!ui) return {"the app has no UI"};
    const std::vector<UiPlacement> placed = ui->placements();
    const Screen screen = screenOf(placed);
    IndexOf indexOf;
    for (std::size_t i = 0; i < placed.size(); ++i) indexOf[placed[i].object.tryGet()] = i;
    const Shown shown = shownBounds(placed, indexOf);
    std::vector<std::string> out;
    const std::vector<std::size_t> widgets = checkPlacements(placed, shown, indexOf, screen, out);
    checkTappables(*ui, placed, shown, widgets, out);
    return out;
}

} // namespace velmora
