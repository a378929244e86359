// The connection, update and rate popups.
#include "content/popups/PopupLook.h"
#include "content/popups/PopupTemplates.h"
#include "platform/scene/Templates.h"
#include "sdk/ui/popups/PopupNoConnectionCtr.h"
#include "sdk/ui/popups/PopupRateCtl.h"
#include "sdk/ui/popups/UpdateGameController.h"

namespace velmora {
namespace {

using namespace korvel;
using namespace velmora::look;

/// A round red close button in the card's top right corner.
Button& cornerClose(Object& panel, glm::vec2 cardSize) {
    // Places the button 30 units in from both edges, measured from the card's centre: a 620 by 640
    // card gives (280, 290).
    return button(panel, "btClose", "X", kDanger, {cardSize.x / 2 - 30, cardSize.y / 2 - 30}, {96, 96}, 44);
}

void buildNoConnection(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    const glm::vec2 size{620, 640};
    Object& panel = card(root, {0, 0}, size).object();
    label(panel, "Icon", "📡", 120, kNavy, {0, 190}, {200, 150});
    // The controller sits on the root, while the controls it is handed live inside the card.
    auto& popup = root.add<PopupNoConnectionCtr>();
    popup.title = &title(panel, "title", "Warning!", {0, 70}, {560, 90});
    // Left empty here; the text has to be set on the popup before there is anything to read.
    popup.msgtxt = &label(panel, "msgtxt", "", 36, kNavy, {0, -60}, {540, 170});
    popup.btClose = &button(panel, "btClose", "👌  OK", kCalm, {0, -220}, {380, 120}, 54);
}

void buildUpdate(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    const glm::vec2 size{620, 640};
    Object& panel = card(root, {0, 0}, size).object();
    label(panel, "Icon", "🚀", 120, kNavy, {0, 190}, {200, 150});
    auto& popup = root.add<UpdateGameController>();
    popup.txtTitle = &title(panel, "txtTitle", "New version!", {0, 70}, {560, 90});
    popup.txtDes = &label(panel, "txtDes", "A new Velmora is out with more levels and fixes. Update now!", 36, kNavy,
                          {0, -50}, {540, 150});
    popup.btUpdate = &button(panel, "btUpdate", "⬆  Update", kGo, {0, -220}, {400, 120}, 54);
    // This controller holds the close control as a plain object, not as a Button, hence the
    // explicit handle.
    popup.btClose = Handle<Object>(&cornerClose(panel, size).object());
}

void buildRate(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    const glm::vec2 size{640, 620};
    Object& panel = card(root, {0, 0}, size).object();
    title(panel, "Title", "Enjoying Velmora?", {0, 200}, {560, 90});
    label(panel, "Hint", "Tap the stars to rate us", 36, kNavy, {0, 120}, {560, 60});
    auto& popup = root.add<PopupRateCtl>();
    // Pointers to the five separate fields let the loop fill them by index. Their order must
    // follow the stars from left to right, since entry i is paired with stars[i].
    const std::array<Handle<Button>*, 5> buttons{&popup.star1, &popup.star2, &popup.star3, &popup.star4, &popup.star5};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -220 to 220 in steps of 110, so the 104-wide slots leave gaps of 6 and
        // the row is centred on the card.
        const float x = -220 + static_cast<float>(i) * 110;
        RectTransform& slot = place("star" + std::to_string(i + 1), panel, {0.5f, 0.5f}, {x, 10}, {104, 104});
        Image& hit = slot.object().add<Image>();
        // The image is clear: it gives the slot its tap area and leaves the look to the two
        // labels.
        hit.setColor(Color(0));
        label(slot.object(), "Empty", "⭐", 80, Color(1, 1, 1, 0.25f), {0, 0}, {104, 104});
        // Added after the faint star, so it covers it. The controller gets only this object;
        // hiding it reveals the empty star, and the button on the slot is unaffected.
        Text& full = label(slot.object(), "Full", "⭐", 80, Color(1), {0, 0}, {104, 104});
        popup.stars[static_cast<std::size_t>(i)] = Handle<Object>(&full.object());
        *buttons[static_cast<std::size_t>(i)] = &slot.object().add<Button>();
    }
    popup.Rate = &button(panel, "Rate", "👍  Rate", kGo, {0, -190}, {400, 120}, 54);
    popup.Close = &cornerClose(panel, size);
    // cornerClose() names its button "btClose"; here it is renamed, so a lookup by name in this
    // popup must use "Close".
    popup.Close->object().setName("Close");
}

} // namespace

// Stores the builders under the names their controllers declare and builds nothing yet. It has to
// run before a popup is created from one of these names.
void registerCommonPopupTemplates() {
    Templates::add(std::string(PopupNoConnectionCtr::kTemplate), buildNoConnection);
    Templates::add(std::string(UpdateGameController::kTemplate), buildUpdate);
    Templates::add(std::string(PopupRateCtl::kTemplate), buildRate);
}

} // namespace velmora
