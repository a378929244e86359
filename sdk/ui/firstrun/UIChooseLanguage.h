#pragma once
// The first-run language list: one entry marked at a time, and the Done button shown from the first pick on.
// The pick is shown only; nothing stores it.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace korvel {

class UIChooseLanguage;

/// One entry of the language list, with its selection mark.
class LanguageElements : public Component {
public:
    Handle<Button> ClickBtn;
    Handle<Object> ObjImg;
    Handle<UIChooseLanguage> chooseLanguageScreen;

    void Initialize(UIChooseLanguage& choose);
    void HandleClick();
    void ChangeOutline(bool isChoose);
};

class UIChooseLanguage : public Component {
public:
    Handle<Button> DoneBtn;
    std::vector<SpritePtr> sprites;
    std::vector<Handle<korvel::LanguageElements>> LanguageElements;
    Handle<korvel::LanguageElements> Element;

    void ActiveDonBtn(bool active);
    void SelectElement(korvel::LanguageElements& selectedElement);

protected:
    void onStart() override;
};

/// The other family's language screen: it carries the Done button and the flags, with no behaviour.
class ChooseLanguageCtr : public Component {
public:
    Handle<Button> DoneBtn;
    std::vector<SpritePtr> sprites;
};

} // namespace korvel

namespace FirstRun {
using korvel::LanguageElements;
using korvel::UIChooseLanguage;
} // namespace FirstRun
