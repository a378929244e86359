#pragma once
// What differs by build: addresses, keys, switches. One JSON object laid over the defaults file, checked key by key.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

/// A settings file that cannot be used. what() is one line that names the file and the problem; the app prints it
/// and exits with code 2.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings of one run. The defaults say which keys exist and what type each has: a key they lack, or a value of
/// another type, is an error. An integer may stand for a number with a fraction, not the other way round. A member
/// that is an object in the defaults is laid over member by member; one that is an empty object there is a map of
/// key to text. Arrays are replaced whole.
class Settings {
public:
    /// Reads the defaults and, when given, the file laid over them.
    static Settings load(const std::filesystem::path& defaults,
                         const std::optional<std::filesystem::path>& overrides = std::nullopt);
    /// The same from texts; the names stand for the files in messages.
    static Settings parse(std::string_view defaults, std::string_view defaultsName, std::string_view overrides = {},
                          std::string_view overridesName = {});

    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    ~Settings();

    /// Each getter throws std::logic_error for a key that does not exist or has another type: that is a fault in
    /// the code, since the defaults fix both.
    [[nodiscard]] std::string getString(std::string_view key) const;
    [[nodiscard]] bool getBool(std::string_view key) const;
    [[nodiscard]] int getInt(std::string_view key) const;
    [[nodiscard]] double getDouble(std::string_view key) const;
    /// An object or array as compact JSON text, members in their written order.
    [[nodiscard]] std::string getJson(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const;

private:
    struct Values;
    explicit Settings(std::unique_ptr<Values> values);
    std::unique_ptr<Values> m_values;
};

} // namespace korvel
