/*
 * Turns a JSON text of show rules into records that are looked up by placement name. The stored
 * text or the asset goes through the parser, which finds or files a record for each name and then
 * writes the numbers through a table of member pointers. Each record has its own heap allocation,
 * so the pointers handed out stay valid while the list grows.
 */
#include "sdk/ads/core/PlacementRules.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "sdk/core/PlayerPrefsBase.h"

#include <stdexcept>

namespace korvel {

namespace {

struct RuleField {
    std::string_view key;
    int AdCfPlacement::*field;
};

constexpr RuleField kFields[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

// The caller must have checked that fields is an object. Only keys present in the text are
// written, so a rule parsed earlier keeps its value for a key the new text leaves out, and an
// unknown key is passed over.
void writeFields(AdCfPlacement& rule, const JsonValue& fields) {
    for (const auto& member : *fields.asObject()) {
        for (const auto& row : kFields) {
            if (member.key != row.key) continue;
            // A number outside 32 bits is the same parse error as a text that is no number.
            const auto value = member.value.toInt32();
            if (!value) throw std::runtime_error("\"" + member.key + "\" is not a 32-bit integer");
            rule.*row.field = *value;
        }
    }
}

} // namespace

AdCfPlacement* PlacementRules::find(std::string_view pl) const {
    for (const auto& [name, rule] : listAdCf)
        if (name == pl) return rule.get();
    return nullptr;
}

// Appends without looking for a duplicate, so callers run find first; find returns the first
// match, and a second record of the same name would not be reached.
AdCfPlacement& PlacementRules::file(const std::string& name, AdCfPlacement rule) {
    auto& slot = listAdCf.emplace_back(name, std::make_unique<AdCfPlacement>(rule));
    return *slot.second;
}

AdCfPlacement* PlacementRules::getCfAdsPlacement(const std::string& pl, int dfValue) {
    if (auto* rule = find(pl)) return rule;
    // A negative default only asks and files nothing. Otherwise the default is stored with the new
    // rule: a name first asked for with 1 and later with 0 still has flag 1.
    if (dfValue < 0) return nullptr;
    AdCfPlacement rule;
    rule.flagShow = dfValue;
    return &file(pl, rule);
}

void PlacementRules::resetCfAdsPlacement() {
    // Only the show counters go back to 0; flags and limits stay as parsed.
    for (auto& entry : listAdCf) entry.second->countshow = 0;
}

void PlacementRules::parserConfigAdsPlacement(std::string_view data) {
    try {
        const auto root = parseJson(data);
        if (!root || !root->asObject()) throw std::runtime_error("the rules text is not a JSON object");
        for (const auto& member : *root->asObject()) {
            const auto names = split(member.key, ',', SplitMode::DropEmpty);
            if (names.empty()) continue;
            if (!member.value.asObject()) throw std::runtime_error("rule \"" + member.key + "\" is not an object");
            AdCfPlacement* first = nullptr;
            for (std::size_t i = 0; i < names.size(); ++i) {
                AdCfPlacement* rule = find(names[i]);
                // For the key "a,b" with neither name known, a is filed with defaults and written,
                // then b is filed as a copy of a. A later name that already has a rule keeps it
                // unchanged. The first pass sets first, so it is not null when a copy needs it.
                if (!rule) rule = &file(names[i], i == 0 ? AdCfPlacement{} : AdCfPlacement::copiedFrom(*first));
                if (i == 0) {
                    writeFields(*rule, member.value);
                    first = rule;
                }
            }
        }
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ads helper parserConfigAdsPlacement ex=") + error.what());
    }
}

void PlacementRules::loadFromStoreOrAsset() {
    std::string text = PlayerPrefsBase::Instance().getString(kStoredKey, "");
    if (text.empty()) {
        try {
            text = Services::assets().loadText(kAssetName).value_or("");
        } catch (const std::logic_error&) {
            // No app runs (a test of the rules alone): there are no assets to read.
        }
    }
    // An empty object "{}" has 2 characters and is not parsed.
    if (charCount(text) > 3) parserConfigAdsPlacement(text);
}

} // namespace korvel
