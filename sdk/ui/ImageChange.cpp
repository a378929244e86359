/*
 * Picks a sprite from one list for either a sprite renderer or a UI image, and reports the index
 * shown through changeCallBack. ChangeAll repeats the choice on the direct children that have this
 * component. The blink is a pair of methods that each show a sprite and schedule the other, so it
 * goes on until StopFade cancels it.
 */
#include "sdk/ui/ImageChange.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr float kBlinkSeconds = 0.3f;

} // namespace

void ImageChange::onCreate() {
    if (!tmp) tmp = object().get<Image>();
    if (!mSpriteRenderer) mSpriteRenderer = object().get<SpriteRenderer>();
}

void ImageChange::ChangeImage(int index) {
    auto* renderer = mSpriteRenderer.tryGet();
    if (!renderer || index < 0 || listSprite.empty()) return;
    // With three sprites an index of 7 shows the last one, and the callback receives 2, not 7.
    index = std::min(index, static_cast<int>(listSprite.size()) - 1);
    renderer->sprite = listSprite[static_cast<std::size_t>(index)];
    if (changeCallBack) changeCallBack(index);
}

// Unlike ChangeImage, an index past the end is not held to the last sprite: the image is disabled
// and no callback is made. A later valid index enables it again.
void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
    if (!tmp) tmp = object().get<Image>();
    auto* image = tmp.tryGet();
    if (!image) return;
    if (ind < 0 || static_cast<std::size_t>(ind) >= listSprite.size() || !listSprite[static_cast<std::size_t>(ind)]) {
        image->setEnabled(false);
        return;
    }
    image->setEnabled(true);
    image->setSprite(listSprite[static_cast<std::size_t>(ind)]);
    if (changeCallBack) changeCallBack(ind);
    // Comes after setSprite because the native size is that of the sprite now shown.
    if (navetiveSize) image->setNativeSize();
}

void ImageChange::ChangeAll(int index, bool UI) {
    auto apply = [&](ImageChange& change) {
        if (UI)
            change.ChangeImageUI(index, false);
        else
            change.ChangeImage(index);
    };
    apply(*this);
    // Goes one level deep: apply changes a child itself, not that child's own children.
    for (const Handle<Object>& child : object().children())
        if (auto* change = child->get<ImageChange>()) apply(*change);
}

void ImageChange::SetColorAll(Color color) {
    if (auto* renderer = mSpriteRenderer.tryGet()) renderer->color = color;
    for (const Handle<Object>& child : object().children())
        if (auto* renderer = child->get<SpriteRenderer>()) renderer->color = color;
}

void ImageChange::FadeIn() {
    // With a single sprite index 1 is held to 0, so both halves of the blink look the same.
    // changeCallBack runs on each change, every 0.3 seconds.
    ChangeImage(1);
    invoke("FadeOut", kBlinkSeconds, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
    ChangeImage(0);
    invoke("FadeIn", kBlinkSeconds, [this] { FadeIn(); });
}

} // namespace korvel
