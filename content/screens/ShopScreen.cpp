/*
 * Builds the skin shop: a grid of skin slots on a card, with buttons to unlock, to watch an ad and
 * to close. Each slot is an ItemShop with a man's and a woman's portrait, drawn from plain shapes
 * by the skin's look. A click on a slot goes to its ItemShop, while the ShopCtr on the screen
 * holds the list of slots and the shared buttons. A slot's id ties it together: it picks the place
 * in the grid, the price and both skins.
 */
#include "content/figure/Figures.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenParts.h"
#include "game/run/PlayerController.h"
#include "game/screens/ItemShop.h"
#include "game/screens/ReviewShop.h"
#include "game/screens/ShopCtr.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kItemSize{190, 170};
// With slots of 190 by 170, the pitches leave gaps of 20 across and 16 down.
constexpr float kItemPitchX = 210;
constexpr float kItemPitchY = 186;
constexpr int kColumns = 3;
/// Skin k costs this; skin 0 is everyone's from the start.
constexpr int kPrices[] = {0, 500, 1000, 2000, 3500, 5000, 8000, 12000};
constexpr Color kItemFace{0xE8 / 255.0f, 0xF2 / 255.0f, 1, 1};

// The result is opaque whatever the alpha of the colour given.
Color shade(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, 1};
}

/// A head-and-shoulders picture of a skin, made of shapes: its skin, its hair style and what it wears on its face.
Handle<Object> portrait(Handle<Object> parent, const char* name, const SkinLook& look) {
    RectTransform& holder = place(name, parent, {150, 150}, {0.5f, 0.5f}, {0, 6});
    const Handle<Object> p = holder.object();
    // Each blob covers those before it, so the calls below run from the back of the head to the
    // front.
    const auto blob = [&](glm::vec2 size, glm::vec2 at, Color colour, float radius) {
        shape(place("Part", p, size, {0.5f, 0.5f}, at), colour, radius).setRaycastTarget(false);
    };
    // Scale changes the width of the head and of the hair that follows it; heights stay the same.
    const float w = 92 * look.scale;
    const bool longHair =
        look.hairStyle == HairStyle::Long || look.hairStyle == HairStyle::Ponytail || look.hairStyle == HairStyle::Bob;
    // Drawn before the shoulders and face, so only the 13 units that stick out on each side of the
    // head frame it. A bob ends at -50, the longer styles at -62.
    if (longHair) blob({w + 26, look.hairStyle == HairStyle::Bob ? 92.0f : 116.0f}, {0, -4}, look.hair, 40);
    blob({120, 60}, {0, -58}, look.woman ? color::kDanger : color::kCalm, 28); // shoulders
    blob({w, 100}, {0, 8}, look.skin, w / 2);                                  // face
    switch (look.hairStyle) {
    case HairStyle::Bald: break;
    case HairStyle::Spiky:
        // Five spikes from -34 to 34, reaching up to 78. The band after them reaches 65, so it
        // hides their feet and leaves 13 of each tip.
        for (int i = -2; i <= 2; ++i) blob({24, 40}, {static_cast<float>(i) * 17, 58}, look.hair, 10);
        blob({w, 30}, {0, 50}, look.hair, 14);
        break;
    case HairStyle::Curly:
        for (int i = -2; i <= 2; ++i) blob({36, 36}, {static_cast<float>(i) * 20, 54}, look.hair, 18);
        break;
    case HairStyle::Quiff: blob({w * 0.9f, 40}, {10, 56}, look.hair, 20); break;
    case HairStyle::Bun:
        // The bun comes first, so the hair band covers its lowest 13 units and the two read as
        // one.
        blob({46, 40}, {0, 74}, look.hair, 20);
        blob({w, 34}, {0, 50}, look.hair, 16);
        break;
    // The long styles come here as well: this is their hair over the forehead, in front of the
    // face.
    default: blob({w + 6, 36}, {0, 50}, look.hair, 18); break;
    }
    // Made before the eyewear, whose lenses are centred on the same points.
    for (float side : {-1.0f, 1.0f}) blob({12, 14}, {side * 20, 12}, Text::kNavy, 6); // eyes
    blob({34, 8}, {0, -18}, shade(look.skin, 0.6f), 4);                               // smile
    if (look.eyewear != Eyewear::None) {
        const Color lens = look.eyewear == Eyewear::Shades ? Text::kNavy : Color{0.8f, 0.94f, 1, 1};
        for (float side : {-1.0f, 1.0f}) blob({32, 24}, {side * 20, 12}, lens, 8);
        blob({w * 0.8f, 5}, {0, 16}, Text::kNavy, 2);
    }
    if (look.beard) blob({w * 0.8f, 34}, {0, -30}, look.hair, 17);
    return p;
}

Handle<ItemShop> itemButton(Handle<Object> grid, int id, int count) {
    const int row = id / kColumns;
    const int column = id % kColumns;
    // The last row may be short. With 5 skins, row 1 holds min(3, 5 - 3) = 2.
    const int inRow = std::min(kColumns, count - row * kColumns);
    // Centres each row on its own number of slots: three stand at -210, 0 and 210, two at -105 and
    // 105. Skin 4 of 5 is thus at x 105 and y -85 - 186 = -271.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kItemPitchX;
    RectTransform& rect =
        place("Slot" + std::to_string(id), grid, kItemSize, {0.5f, 1}, {x, -kItemSize.y / 2 - kItemPitchY * row});
    // Made before the face and 16 larger, so it shows as a gold rim of 8 around it when switched
    // on.
    RectTransform& highlight = place("m_BgChoosen", rect.object(), kItemSize + glm::vec2(16, 16));
    shape(highlight, color::kGold, 36).setRaycastTarget(false);
    highlight.object().setActive(false);
    RectTransform& faceRect = place("Item" + std::to_string(id), rect.object(), kItemSize);
    shape(faceRect, kItemFace, 30);
    auto& button = faceRect.object().add<Button>();
    button.setLipHeight(kButtonLip);
    button.setLipShade(0.7f);
    // The ItemShop sits on the slot, while the Button sits on the face inside it, which leaves the
    // rim outside the pressed area.
    auto& item = rect.object().add<ItemShop>();
    item.id = id;
    // The id indexes the table directly, so a skin added to both lists needs a price there too.
    item.m_Money = kPrices[id];
    item.m_isDefault = id == 0;
    item.m_BgChoosen = highlight.object();
    // Both portraits lie at the same spot, and both are left active here; the ItemShop has a
    // handle to each to show the right one.
    item.m_MaleIcon = portrait(faceRect.object(), "m_MaleIcon", manSkins()[static_cast<std::size_t>(id)]);
    item.m_FemaleIcon = portrait(faceRect.object(), "m_FemaleIcon", womanSkins()[static_cast<std::size_t>(id)]);
    // Made after the portraits so that its half-clear navy veils them. The price is its child and
    // goes away with the lock.
    RectTransform& lock = place("m_LockIcon", faceRect.object(), {150, 150});
    shape(lock, {0.12f, 0.16f, 0.31f, 0.45f}, 26).setRaycastTarget(false);
    iconImage("Lock", lock.object(), "lock", 64, {0, 14});
    RectTransform& price = place("Price", lock.object(), {150, 40}, {0.5f, 0}, {0, 24});
    iconImage("Coin", price.object(), "coin", 34, {-44, 0});
    label("Amount", price.object(), std::to_string(kPrices[id]), 28, {100, 36}, {14, 0})
        .setAlignment(TextAnchor::MiddleLeft);
    item.m_LockIcon = lock.object();
    item.m_Tick = iconImage("m_Tick", faceRect.object(), "tick", 56, {62, 54}).object();
    item.m_Tick->setActive(false);
    // The click handler keeps a handle, not a reference, so a click that comes after the item is
    // gone does nothing.
    Handle<ItemShop> self = item;
    button.onClick.subscribe(item, [self] {
        if (auto* chosen = self.tryGet()) chosen->ClickIcon();
    });
    return self;
}

void unlockButton(ShopCtr& shop, Handle<Object> board) {
    Button& unlock = fatButton("m_UnlockBtn", board, {360, 110}, {0.5f, 0}, {120, 90}, color::kGo, "", "");
    // White replaces the green that fatButton put on, as a neutral tint for the face pictures
    // loaded below.
    if (auto* face = unlock.object().get<Image>()) face->setColor({1, 1, 1, 1});
    // Worn and Price fill the same button, and one is meant to show at a time; it starts as Worn,
    // with Price hidden below.
    RectTransform& worn = place("Worn", unlock.object(), {360, 110});
    iconImage("Tick", worn.object(), "tick", 60, {-110, 0});
    label("Caption", worn.object(), "WEARING", 44, {240, 70}, {34, 0});
    RectTransform& price = place("Price", unlock.object(), {360, 110});
    iconImage("Coin", price.object(), "coin", 64, {-110, 0});
    Text& amount = label("m_MoneyUnlockTxt", price.object(), "0", 50, {230, 70}, {40, 0});
    shop.m_MoneyUnlockTxt = amount;
    price.object().setActive(false);
    // Grey is entry 0 and green entry 1. They are drawn at twice the button's 360 by 110.
    shop.m_Sprits = {picture("face_grey", {720, 220}), picture("face_green", {720, 220})};
    shop.m_UnlockBtn = unlock;
}

} // namespace

void buildShop(UIController& ui, Handle<Object> canvas, PlayerController& runner) {
    RectTransform& screen = stretched("m_ShopPanel", canvas);
    auto& shop = screen.object().add<ShopCtr>();
    RectTransform& board = card("Board", screen.object(), {690, 560}, {0, -236});
    // One id is used for both lists, so the shorter one sets the number of slots.
    const int count = static_cast<int>(std::min(manSkins().size(), womanSkins().size()));
    RectTransform& grid = place("Grid", board.object(), {690, 380}, {0.5f, 1}, {0, -20});
    // The pivot at the top makes the grid hang from 20 below the board's top edge, and the rows
    // count down from there.
    grid.setPivot({0.5f, 1});
    for (int id = 0; id < count; ++id) shop.m_ListItem.push_back(itemButton(grid.object(), id, count));
    unlockButton(shop, board.object());
    // Spans -300 to -80 across the board, and the unlock button -60 to 300, so 20 lies between
    // them.
    Button& ad =
        fatButton("m_WatchAdsBtn", board.object(), {220, 110}, {0.5f, 0}, {-190, 90}, color::kOffer, "coin", "+1000");
    videoBadge(ad.object());
    shop.m_WatchAdsBtn = ad;
    shop.m_CloseBtn =
        &fatButton("m_CloseBtn", screen.object(), {100, 100}, {1, 1}, {-70, -170}, color::kDanger, "close", "");
    label("Title", screen.object(), "SKINS", 72, {400, 100}, {0, 470}).setColor(color::kGold);
    screen.object().setActive(false);
    ui.m_ShopPanel = screen.object();
    // The preview component sits on the runner, not on this screen, and starts disabled. Each call
    // adds another, so build the shop once per runner.
    runner.object().add<ReviewShop>().setEnabled(false);
}

} // namespace velmora::screens
