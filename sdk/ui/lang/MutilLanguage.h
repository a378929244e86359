/*
 * Joins a widget component to one shared register. A TextMutil adds itself to listTxt and takes
 * itself out again, and setLang walks that list. The font step has two switches of the same name:
 * isChangeFont on the register turns it on for the widgets, and the one on a widget says whether
 * its own step is still due. The static text calls use neither the register nor the stored
 * language.
 */
#pragma once
// Text keys on text widgets (TextMutil), their register (MutilLanguage) for a language change, the capitalisation
// rules, and the language and country code tables (CountryCodeUtil). No string table is loaded: a key's text is
// its default, so templates leave their texts unkeyed.

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Text_UI is the one kind that setText and changeFont act on; for the others they change no
// widget.
enum class TypeText { Text_UI = 0, Text_Mesh_pro_ui = 1, Text_Mesh_pro = 2, Text_UI_Label = 3 };
// FirstCap keeps the letters after the first as they are, FirstCapOnly lowers them.
enum class StateCapText { None = 0, FirstCap = 1, FirstCapOnly = 2, AllCap = 3, AllLow = 4 };
enum class FormatText { None = 0, F_String = 1, F_Int = 2, F_Float = 3 };

struct ItemStringCountry {
    std::string key;
    std::string value;
};
struct ListStringCountry {
    std::vector<ItemStringCountry> list;
};

class TextMutil : public Component {
public:
    std::string key;
    TypeText typeText = TypeText::Text_UI;
    StateCapText stateCap = StateCapText::None;
    bool isView = false;
    bool setOnStart = true;
    bool setOnAwake = false;
    FormatText stateFormat = FormatText::None;
    std::string objectFormat;
    // True until changeFont has run once for this widget.
    bool isChangeFont = true;

    bool setText();
    bool setText(const std::string& newKey);
    void Initialized(bool isSetStart, bool isSetAwake);
    void changeFont();

protected:
    void onCreate() override;
    void onStart() override;
    void onActivate() override { isView = true; }
    void onDeactivate() override { isView = false; }
    void onDestroy() override;
};

class MutilLanguage {
public:
    static constexpr std::string_view langDefault = "default";
    static constexpr bool isConvertCountryCode2Lang = false;

    // Holds handles and doesn't own the widgets, so an entry may outlive its widget and must be
    // checked before use.
    std::vector<Handle<TextMutil>> listTxt;
    bool isChangeFont = false;
    std::string languageCode4mutil;
    std::map<std::string, std::string> dicStringCurr;
    std::vector<std::string> listCountryChangeFont{"vi", "th", "ja", "ko"};

    static MutilLanguage& Instance();
    void initRes();
    void reInitRes();
    static std::string getStringWithKey(const std::string& key, StateCapText stateCap, FormatText stateFormat,
                                        const std::string& obFormat, const std::string& defaulttxt);
    static std::string getStringWithKeyNormal(const std::string& key, const std::string& defaulttxt);
    static void setText(Text* textui, const std::string& defaulttxt);
    static void setTextWithKey(Text* textui, const std::string& key, const std::string& defaulttxt);
    void setLang(const std::string& lang);
};

class CountryCodeUtil {
public:
    // The answer is in lower case, whether the code was in the table or not.
    static std::string convertToCountryCode(const std::string& code);
    // Gives the part before the hyphen of the first matching tag, or langDefault.
    static std::string getLanguageCodeFromCountryCode(const std::string& countryCode);
};

} // namespace korvel
