/*
 * Builds one JSON tree from a defaults text and an optional second text, and answers typed
 * look-ups from it. load reads the files and passes their text to parse, where Layer lays the
 * overrides over the defaults, whose keys and types act as the schema. An unusable file throws
 * SettingsError, whereas a getter asked for a wrong key or type throws std::logic_error. A
 * Settings is made only after the whole overlay has passed, so a half-laid tree never gets out.
 */
#include "platform/io/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace korvel {
namespace {

using Json = nlohmann::ordered_json;

std::string kindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return "text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    default: return "null";
    }
}

bool fitsInt(const Json& value) {
    // Unsigned has to be asked first: the library counts unsigned numbers as integers too, and
    // 18446744073709551615 read as int64 would become -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

/// Keeps the message on one line whatever the key holds.
std::string quoted(const std::string& key) {
    return Json(key).dump();
}

class Layer {
public:
    explicit Layer(std::string_view file) : m_file(file) {}

    /// Lays value over target, whose type and keys the defaults fixed.
    void lay(Json& target, const Json& value, const std::string& key) const {
        if (target.is_object() && value.is_object()) {
            for (const auto& [name, member] : value.items()) {
                // A member "port" inside "net" is reported as "net.port"; at the top level the
                // name stands alone.
                const std::string path = key.empty() ? name : key + "." + name;
                // An object left empty in the defaults fixes no keys, so its members only have to
                // be text. target stays empty throughout the loop and takes the whole value after
                // it.
                if (target.empty()) {
                    if (!member.is_string()) wrongType(path, "text", member);
                    continue;
                }
                auto slot = target.find(name);
                if (slot == target.end()) fail(fmt::format("unknown key {}", quoted(path)));
                lay(*slot, member, path);
            }
            if (target.empty()) target = value;
            return;
        }
        // Also reached when only one side is an object; check then refuses the value.
        check(target, value, key);
        target = value;
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw SettingsError(fmt::format("Settings file {}: {}", m_file, problem));
    }

private:
    void check(const Json& target, const Json& value, const std::string& key) const {
        if (target.is_number_integer() || target.is_number_unsigned()) {
            if (!value.is_number_integer() && !value.is_number_unsigned()) wrongType(key, "an integer", value);
            if (!fitsInt(value))
                fail(fmt::format("{} must be an integer from {} to {}", quoted(key), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()));
            return;
        }
        // An integer is let in and stays one: 2 laid over 0.5 leaves the integer 2 in the tree,
        // which getDouble must therefore accept.
        if (target.is_number_float()) {
            if (!value.is_number()) wrongType(key, "a number", value);
            return;
        }
        // For arrays only the kind is compared, not the elements. A null default accepts nothing
        // but null.
        if (target.type() != value.type()) wrongType(key, kindOf(target), value);
    }

    [[noreturn]] void wrongType(const std::string& key, const std::string& wanted, const Json& value) const {
        fail(fmt::format("{} must be {}, not {}", quoted(key), wanted, kindOf(value)));
    }

    std::string m_file;
};

Json parseObject(std::string_view text, std::string_view file) {
    const Layer layer(file);
    Json value;
    try {
        value = Json::parse(text);
    } catch (const Json::parse_error& error) {
        std::string message = error.what();
        // The library's message starts with a tag such as "[json.exception.parse_error.101] ";
        // what follows it says where and why parsing stopped.
        if (const auto start = message.find("] "); start != std::string::npos) message.erase(0, start + 2);
        for (char& c : message)
            if (c == '\n' || c == '\r') c = ' ';
        layer.fail(fmt::format("not valid JSON: {}", message));
    }
    if (!value.is_object()) layer.fail(fmt::format("must hold one JSON object, not {}", kindOf(value)));
    return value;
}

std::string readFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw SettingsError(fmt::format("Settings file {}: cannot be read: {}", path.string(), std::strerror(errno)));
    std::string text;
    char buffer[16 * 1024];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart. It must be asked before fclose, after which the handle is invalid.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw SettingsError(fmt::format("Settings file {}: cannot be read", path.string()));
    return text;
}

} // namespace

struct Settings::Values {
    Json json;

    // The caller passes one of the library's own type tests as a member pointer, so one look-up
    // serves several getters. Keys are matched whole at the top level: "net.port" is not split at
    // the dot.
    const Json& at(std::string_view key, bool (Json::*is)() const noexcept, std::string_view type) const {
        const auto it = json.find(key);
        if (it == json.end() || !((*it).*is)())
            throw std::logic_error(fmt::format("no setting {} of type {}", quoted(std::string(key)), type));
        return *it;
    }
};

Settings::Settings(std::unique_ptr<Values> values) : m_values(std::move(values)) {}
// The moves and the destructor are defaulted here, where Values is complete, because unique_ptr
// needs the full type to delete it. A moved-from Settings holds no values and may only be assigned
// to or destroyed.
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

Settings Settings::load(const std::filesystem::path& defaults, const std::optional<std::filesystem::path>& overrides) {
    const std::string defaultsText = readFile(defaults);
    if (!overrides) return parse(defaultsText, defaults.string());
    return parse(defaultsText, defaults.string(), readFile(*overrides), overrides->string());
}

Settings Settings::parse(std::string_view defaults, std::string_view defaultsName, std::string_view overrides,
                         std::string_view overridesName) {
    auto values = std::make_unique<Values>();
    values->json = parseObject(defaults, defaultsName);
    // A named file with no text is still parsed, and fails as invalid JSON; the overlay is skipped
    // only when name and text are both empty.
    if (!overridesName.empty() || !overrides.empty())
        Layer(overridesName).lay(values->json, parseObject(overrides, overridesName), "");
    return Settings(std::move(values));
}

std::string Settings::getString(std::string_view key) const {
    return m_values->at(key, &Json::is_string, "text").get<std::string>();
}

bool Settings::getBool(std::string_view key) const {
    return m_values->at(key, &Json::is_boolean, "true or false").get<bool>();
}

int Settings::getInt(std::string_view key) const {
    const Json& value = m_values->at(key, &Json::is_number_integer, "integer");
    // Layer checks the range of overriding integers only, so one too large in the defaults is
    // first caught here.
    if (!fitsInt(value)) throw std::logic_error(fmt::format("setting {} is out of range", quoted(std::string(key))));
    return value.get<int>();
}

double Settings::getDouble(std::string_view key) const {
    return m_values->at(key, &Json::is_number, "number").get<double>();
}

std::string Settings::getJson(std::string_view key) const {
    const auto it = m_values->json.find(key);
    if (it == m_values->json.end() || !(it->is_object() || it->is_array()))
        throw std::logic_error(fmt::format("no setting {} that is an object or array", quoted(std::string(key))));
    return it->dump();
}

bool Settings::has(std::string_view key) const {
    return m_values->json.contains(key);
}

} // namespace korvel
