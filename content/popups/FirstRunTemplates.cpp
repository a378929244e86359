// The first-run language and age screens.
#include "content/popups/PopupLook.h"
#include "content/popups/PopupTemplates.h"
#include "platform/scene/Templates.h"
#include "sdk/ui/firstrun/UIChooseAge.h"
#include "sdk/ui/firstrun/UIChooseLanguage.h"
#include "sdk/ui/firstrun/WrapperChoise.h"

#include <array>

namespace velmora {
namespace {

using namespace korvel;
using namespace velmora::look;

// The code only ends up in the row's object name, such as btnLang_en; the label is the text the
// player reads.
struct Language {
    const char* code;
    const char* label;
};

// The order here is the order of the rows from top to bottom. The count in the type must match the
// entries: with too few, the spare ones would hold null pointers, which buildLanguage turns into
// strings.
constexpr std::array<Language, 7> kLanguages{{{"en", "🇺🇸  English"},
                                              {"es", "🇪🇸  Español"},
                                              {"pt", "🇧🇷  Português"},
                                              {"fr", "🇫🇷  Français"},
                                              {"de", "🇩🇪  Deutsch"},
                                              {"vi", "🇻🇳  Tiếng Việt"},
                                              {"id", "🇮🇩  Indonesia"}}};

void buildLanguage(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    Object& panel = card(root, {0, 10}, {640, 1120}).object();
    title(panel, "Title", "Choose your language", {0, 480}, {580, 90});
    auto& screen = root.add<UIChooseLanguage>();
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // Rows are 112 apart and 96 high, leaving gaps of 16. The seventh sits at 360 - 6 * 112 =
        // -312 and ends at -360, above the Done button's top edge at -400; an eighth, at -424,
        // would overlap that button.
        const float y = 360 - static_cast<float>(i) * 112;
        // The empty text makes button() skip its own label, so that the name and the mark can be
        // placed separately on the face.
        Button& entry = button(panel, std::string("btnLang_") + kLanguages[i].code, "", kCalm, {0, y}, {560, 96});
        label(entry.object(), "Name", kLanguages[i].label, 44, Color(1), {-30, 2}, {460, 80}, true);
        Text& mark = label(entry.object(), "Mark", "✅", 52, Color(1), {230, 2}, {72, 72});
        auto& element = entry.object().add<LanguageElements>();
        element.ClickBtn = &entry;
        element.ObjImg = Handle<Object>(&mark.object());
        screen.LanguageElements.push_back(&element);
    }
    Button& done = button(panel, "DoneBtn", "✅  Done", kGo, {0, -460}, {420, 120}, 54);
    screen.DoneBtn = &done;
    done.object().setActive(false); // shown from the first pick on
    // The wrapper's close button is the screen's own Done button, so one tap reaches both
    // components.
    root.add<WrapperChoiseLang>().btClose = &done;
}

void buildAge(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    Object& panel = card(root, {0, 0}, {620, 700}).object();
    title(panel, "Title", "How old are you?", {0, 250}, {560, 90});
    label(panel, "Hint", "Pick your age to play", 34, kNavy, {0, 180}, {560, 60});
    // The box reaches 110 to each side of the centre and the two step buttons begin at 140, which
    // leaves 30 between them.
    RectTransform& box = place("AgeBox", panel, {0.5f, 0.5f}, {0, 30}, {220, 150});
    Image& boxFace = box.object().add<Image>();
    // The blue of the step buttons at 18% opacity, so that the navy digits stay readable on it.
    boxFace.setColor(Color(kCalm.r, kCalm.g, kCalm.b, 0.18f));
    boxFace.setCornerRadius(36);
    Text& age = label(box.object(), "Agetxt", "---", 96, kNavy, {0, 0}, {200, 130});
    Button& left = button(panel, "LeftBtn", "−", kCalm, {-200, 30}, {120, 120}, 84);
    Button& right = button(panel, "RightBtn", "+", kCalm, {200, 30}, {120, 120}, 84);
    Button& confirm = button(panel, "ConfirmBtn", "✅  Confirm", kGo, {0, -220}, {440, 120}, 54);
    auto& picker = root.add<UIChooseAge>();
    picker.Agetxt = &age;
    picker.LeftBtn = &left;
    picker.RightBtn = &right;
    picker.ConfirmBtn = &confirm;
    // The limits are set on the picker here, while the text starts as three dashes, so no age is
    // shown as chosen when the screen is built.
    picker.minValue = 6;
    picker.maxValue = 99;
    root.add<WrapperChoiseAge>().btClose = &confirm;
}

} // namespace

// The age screen's name comes from the constant in WrapperChoiseLang, so a change there carries
// over to this registration; the language screen's name is spelt out here.
void registerFirstRunTemplates() {
    Templates::add("Popup/UIChooseLanguage", buildLanguage);
    Templates::add(std::string(WrapperChoiseLang::kAgeTemplate), buildAge);
}

} // namespace velmora
