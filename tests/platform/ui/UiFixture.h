#pragma once
// An engine with the UI system on a 720 x 1280 screen, a screen canvas, a fake rasteriser that counts its calls,
// and pointer helpers that go through Input as the window does.

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"
#include "tests/support/EngineFixture.h"

namespace korvel::testing {

/// Draws nothing; each character is half the pixel size wide, each line as tall as the pixel size.
class FakeRasterizer final : public TextRasterizer {
public:
    int calls = 0;
    std::shared_ptr<const UiBitmap> rasterize(const TextRequest& request) override {
        ++calls;
        std::size_t characters = 0;
        for (const auto& run : request.runs) characters += utf8::length(run.text);
        auto bitmap = std::make_shared<UiBitmap>();
        bitmap->width = static_cast<int>(characters) * static_cast<int>(request.style.pixelSize) / 2;
        bitmap->height = characters == 0 ? 0 : static_cast<int>(request.style.pixelSize);
        bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width * bitmap->height * 4));
        return bitmap;
    }
};

class UiFixture : public EngineFixture {
protected:
    FakeRasterizer fonts;
    UiSystem ui{&fonts};
    Handle<Object> canvas;

    UiFixture() {
        Input::reset();
        engine.addSystem(ui);
        ui.setScreen({720, 1280});
        canvas = Object::create("Canvas");
        canvas->add<Canvas>();
    }
    ~UiFixture() override {
        engine.removeSystem(ui);
        Input::reset();
    }

    /// A rectangle of canvas units (lower-left corner and size), anchored at the lower left of parent.
    RectTransform& box(const char* name, Handle<Object> parent, glm::vec2 at, glm::vec2 size) {
        RectTransform& rect = makeUiObject(name, parent, size);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition(at);
        return rect;
    }
    Image& panel(const char* name, Handle<Object> parent, glm::vec2 at, glm::vec2 size) {
        return box(name, parent, at, size).object().add<Image>();
    }

    // Pointer input in canvas units (pixels here, since the screen is the reference size).
    void step() {
        frame();
        Input::beginFrame();
    }
    void press(glm::vec2 at) {
        Input::mouseButton(0, true, at);
        step();
    }
    void move(glm::vec2 at) {
        Input::mouseMove(at);
        step();
    }
    void release(glm::vec2 at) {
        Input::mouseButton(0, false, at);
        step();
    }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }
};

} // namespace korvel::testing
