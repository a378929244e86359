#pragma once
// Swaps an image among its sprites, and blinks between the first two.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "sdk/ui/SpriteRenderer.h"

#include <functional>
#include <vector>

namespace korvel {

class ImageChange : public Component {
public:
    std::vector<SpritePtr> listSprite;
    std::function<void(int)> changeCallBack;
    Handle<SpriteRenderer> mSpriteRenderer;
    Handle<Image> tmp;

    /// Shows the sprite at index, the last one when too large; a negative index or no sprites changes nothing.
    void ChangeImage(int index);
    /// Shows sprite ind on the UI image; a missing sprite hides the image.
    void ChangeImageUI(int ind, bool navetiveSize);
    void ChangeAll(int index, bool UI);
    /// White, or the colour, on its own sprite renderer and those of its direct children.
    void SetDefautColor() { SetColorAll(glm::vec4(1)); }
    void SetColorAll(Color color);
    void Fade() { FadeIn(); }
    void FadeIn();
    void FadeOut();
    void StopFade() { cancelInvoke(); }

protected:
    void onCreate() override;
};

} // namespace korvel
