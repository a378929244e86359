#include "content/screens/UnsavedNoticeCard.h"

#include "content/screens/ScreenArt.h"
#include "game/screens/UnsavedNotice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiScreen.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kCardSize{660, 190};
/// Below the top edge (and any notch), clear of the gold counter's row.
constexpr float kTopMargin = 36;
constexpr float kIconSize = 120;
constexpr float kTitleSize = 40;
constexpr float kBodySize = 27;

/// How far the top of the screen's safe area lies below the top edge, in canvas units.
float notchDepth() {
    const UiScreen& screen = UiScreen::current();
    const UiRect safe = screen.safeAreaPixels();
    const float covered = screen.pixels.y - safe.max().y;
    return covered > 0 ? covered / screen.scale() : 0;
}

} // namespace

void buildUnsavedNotice(Handle<Object> canvas) {
    // The component stays active while its card comes and goes.
    auto& notice = stretched("UnsavedNotice", canvas).object().add<UnsavedNotice>();
    RectTransform& holder = place("Toast", notice.object(), kCardSize, {0.5f, 1.0f});
    holder.setPivot({0.5f, 1.0f});
    notice.restY = -(kTopMargin + notchDepth());
    notice.hiddenY = kCardSize.y + kTopMargin;
    notice.card = holder;
    auto& group = holder.object().add<CanvasGroup>();
    group.setBlocksRaycasts(false); // a notice, not a dialog: play goes on under it
    notice.fade = group;

    const Handle<Object> self = holder.object();
    const RectTransform& face = card("Card", self, kCardSize, {0, 0});
    const float left = -kCardSize.x / 2;
    iconImage("Icon", face.object(), "unsaved", kIconSize, {left + 36 + kIconSize / 2, 0});
    const float textLeft = left + 36 + kIconSize + 24;
    const float textWidth = kCardSize.x / 2 - 30 - textLeft;
    const float textCentre = textLeft + textWidth / 2;
    Text& title = label("Title", face.object(), std::string(UnsavedNotice::kTitle), kTitleSize, {textWidth, 52},
                        {textCentre, 46}, Ink::OnCard);
    title.setAlignment(TextAnchor::MiddleLeft);
    Text& body = label("Body", face.object(), std::string(UnsavedNotice::kBody), kBodySize, {textWidth, 92},
                       {textCentre, -26}, Ink::OnCard);
    body.setAlignment(TextAnchor::MiddleLeft);
    body.setWrap(true);
}

} // namespace velmora::screens
