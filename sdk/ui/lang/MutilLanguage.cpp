/*
 * Puts texts on keyed widgets and sets them again when the language changes. A TextMutil enters
 * the register in onStart and leaves it in onDestroy; setLang stores the language, then calls
 * setText on the registered widgets. The text comes from getStringWithKey, which applies the
 * capitalisation to the caller's default and doesn't look at the key. CountryCodeUtil stands apart
 * and converts codes by two fixed tables.
 */
#include "sdk/ui/lang/MutilLanguage.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Utf8.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

// Decodes to code points first, so a first letter of several bytes is raised as a whole: "hello"
// becomes "Hello". If raising it yields more than one code point, the first is kept.
std::string upperFirst(const std::string& text) {
    auto chars = utf8::decode(text);
    if (chars.empty()) return text;
    chars[0] = utf8::decode(toUpper(utf8::encode(chars[0])))[0];
    return utf8::encode(chars);
}

// The order matters, because getLanguageCodeFromCountryCode stops at the first tag that holds the
// code: "CH" gives "de" from "de-CH", ahead of "fr-CH" and "it-CH".
constexpr std::array<std::string_view, 160> kCultures = {
    "af-ZA", "ar-AE", "ar-BH", "ar-DZ", "ar-EG", "ar-IQ", "ar-JO", "ar-KW", "ar-LB",  "ar-LY", "ar-MA",  "ar-OM",
    "ar-QA", "ar-SA", "ar-SY", "ar-TN", "ar-YE", "az-AZ", "az-AZ", "be-BY", "bg-BG",  "bs-BA", "ca-ES",  "cs-CZ",
    "cy-GB", "da-DK", "de-AT", "de-CH", "de-DE", "de-LI", "de-LU", "dv-MV", "el-GR",  "en-AU", "en-BZ",  "en-CA",
    "en-CB", "en-GB", "en-IE", "en-JM", "en-NZ", "en-PH", "en-TT", "en-US", "en-ZA",  "en-ZW", "es-AR",  "es-BO",
    "es-CL", "es-CO", "es-CR", "es-DO", "es-EC", "es-ES", "es-ES", "es-GT", "es-HN",  "es-MX", "es-NI",  "es-PA",
    "es-PE", "es-PR", "es-PY", "es-SV", "es-UY", "es-VE", "et-EE", "eu-ES", "fa-IR",  "fi-FI", "fo-FO",  "fr-BE",
    "fr-CA", "fr-CH", "fr-FR", "fr-LU", "fr-MC", "gl-ES", "gu-IN", "he-IL", "hi-IN",  "hr-BA", "hr-HR",  "hu-HU",
    "hy-AM", "id-ID", "is-IS", "it-CH", "it-IT", "ja-JP", "ka-GE", "kk-KZ", "kn-IN",  "ko-KR", "kok-IN", "ky-KG",
    "lt-LT", "lv-LV", "mi-NZ", "mk-MK", "mn-MN", "mr-IN", "ms-BN", "ms-MY", "mt-MT",  "nb-NO", "nl-BE",  "nl-NL",
    "nn-NO", "ns-ZA", "pa-IN", "pl-PL", "ps-AR", "pt-BR", "pt-PT", "qu-BO", "qu-EC",  "qu-PE", "ro-RO",  "ru-RU",
    "sa-IN", "se-FI", "se-FI", "se-FI", "se-NO", "se-NO", "se-NO", "se-SE", "se-SE",  "se-SE", "sk-SK",  "sl-SI",
    "sq-AL", "sr-BA", "sr-BA", "sr-SP", "sr-SP", "sv-FI", "sv-SE", "sw-KE", "syr-SY", "ta-IN", "te-IN",  "th-TH",
    "tl-PH", "tn-ZA", "tr-TR", "tt-RU", "uk-UA", "ur-PK", "uz-UZ", "uz-UZ", "vi-VN",  "xh-ZA", "zh-CN",  "zh-HK",
    "zh-MO", "zh-SG", "zh-TW", "zu-ZA"};

} // namespace

void TextMutil::onCreate() {
    // This can set the text before the widget is in the register, which it enters in onStart.
    if (setOnAwake) setText();
}

void TextMutil::onStart() {
    if (MutilLanguage::Instance().isChangeFont) changeFont();
    if (setOnStart) setText();
    // Registered even when setOnStart is false, so setLang still reaches the widget.
    MutilLanguage::Instance().listTxt.push_back(this);
}

void TextMutil::onDestroy() {
    try {
        // Removes this widget's entry and, in the same pass, those whose widget is already gone.
        // An exception is logged and goes no further than the destroy callback.
        std::erase_if(MutilLanguage::Instance().listTxt,
                      [this](const Handle<TextMutil>& h) { return !h.valid() || h.tryGet() == this; });
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ex=") + error.what());
    }
}

bool TextMutil::setText(const std::string& newKey) {
    key = newKey;
    return setText();
}

bool TextMutil::setText() {
    // An empty key leaves the widget's text as it is and gives false. True is no proof that a text
    // was written: another text type, or an object without a Text, gives true as well.
    if (key.empty()) return false;
    try {
        if (MutilLanguage::Instance().isChangeFont) changeFont();
        if (typeText == TypeText::Text_UI)
            if (auto* text = object().get<Text>())
                text->setText(MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat, ""));
        return true;
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ex=") + error.what());
        return false;
    }
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
    // The flags work only if they are set before the callbacks that read them, onStart and
    // onCreate.
    setOnStart = isSetStart;
    setOnAwake = isSetAwake;
    if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::changeFont() {
    if (!isChangeFont) return;
    // Cleared before the work, so the factor is applied at most once; otherwise each setText would
    // scale the already scaled size again. It stays cleared when the checks below return early.
    isChangeFont = false;
    if (typeText != TypeText::Text_UI) return;
    auto* text = object().get<Text>();
    auto* sdk = SDKManager::Instance.tryGet();
    // Both are needed, the text for its size and the manager for the factor. The product is cut to
    // a whole number: 25 times 0.9 gives 22.
    if (!text || !sdk) return;
    // The replacement font is the type's own; only the size factor applies.
    text->setFontSize(static_cast<float>(static_cast<int>(text->fontSize() * sdk->fontSize)));
}

MutilLanguage& MutilLanguage::Instance() {
    static MutilLanguage instance;
    return instance;
}

void MutilLanguage::initRes() {
    Log::info("korvelsdk: mutil lang initRes 0");
}

void MutilLanguage::reInitRes() {
    Log::info("korvelsdk: mutil lang reInitRes 0");
}

std::string MutilLanguage::getStringWithKey(const std::string&, StateCapText stateCap, FormatText, const std::string&,
                                            const std::string& defaulttxt) {
    // The cases differ in what happens after the first letter. From "hELLO wORLD", FirstCap makes
    // "HELLO wORLD" and FirstCapOnly makes "Hello world".
    switch (stateCap) {
    case StateCapText::AllCap: return toUpper(defaulttxt);
    case StateCapText::AllLow: return toLower(defaulttxt);
    case StateCapText::FirstCap: return upperFirst(defaulttxt);
    case StateCapText::FirstCapOnly: return upperFirst(toLower(defaulttxt));
    default: return defaulttxt;
    }
}

std::string MutilLanguage::getStringWithKeyNormal(const std::string&, const std::string& defaulttxt) {
    return defaulttxt;
}

void MutilLanguage::setText(Text* textui, const std::string& defaulttxt) {
    // The text "0d0o" is a marker that leaves the widget as it is, so it can't be shown through
    // this call.
    if (textui && defaulttxt != "0d0o") textui->setText(defaulttxt);
}

void MutilLanguage::setTextWithKey(Text* textui, const std::string&, const std::string& defaulttxt) {
    setText(textui, defaulttxt);
}

void MutilLanguage::setLang(const std::string& lang) {
    PlayerPrefsBase::Instance().setString("mem_set_lang", lang);
    initRes();
    // The loop runs over a copy, so a widget that registers or is destroyed meanwhile can't
    // invalidate the iteration; entries without a widget are skipped.
    const auto registered = listTxt;
    for (const Handle<TextMutil>& entry : registered)
        if (auto* text = entry.tryGet()) text->setText();
}

std::string CountryCodeUtil::convertToCountryCode(const std::string& code) {
    // Lowered first, then compared whole: "VI" gives "vn" and "zh-Hans" gives "cn". "vi-VN" is not
    // in the table and comes back as "vi-vn".
    const std::string lower = toLower(code);
    static const std::array<std::pair<std::string_view, std::string_view>, 8> kMap = {{{"vi", "vn"},
                                                                                       {"sq", "al"},
                                                                                       {"ca", "ad"},
                                                                                       {"hy", "am"},
                                                                                       {"ar", "ae"},
                                                                                       {"ps", "af"},
                                                                                       {"fa", "af"},
                                                                                       {"zh-hans", "cn"}}};
    for (const auto& [from, to] : kMap)
        if (lower == from) return std::string(to);
    return lower;
}

std::string CountryCodeUtil::getLanguageCodeFromCountryCode(const std::string& countryCode) {
    if (countryCode.empty()) return std::string(MutilLanguage::langDefault);
    const std::string c = toUpper(countryCode);
    // The search minds case. With the language half in lower case, a raised two-letter code can
    // match only after the hyphen: "vn" becomes "VN", meets "vi-VN" and gives "vi".
    for (std::string_view tag : kCultures)
        if (tag.find(c) != std::string_view::npos) {
            const std::string answer(tag.substr(0, tag.find('-')));
            Log::info("korvelsdk: getLanguageCodeFromCountryCode countryCode={}, re={}", countryCode, answer);
            return answer;
        }
    // A code found in no tag gets the same answer as an empty one.
    return std::string(MutilLanguage::langDefault);
}

} // namespace korvel
