#pragma once
// The SDK's facade over the engine's preferences store. Main thread only.

#include <string>
#include <string_view>

namespace korvel {

class PlayerPrefsBase {
public:
    /// Created on first use and kept for the process.
    static PlayerPrefsBase& Instance();

    [[nodiscard]] int getInt(std::string_view key, int valdef) const;
    void setInt(std::string_view key, int val);
    [[nodiscard]] float getFloat(std::string_view key, float valdef) const;
    void setFloat(std::string_view key, float val);
    [[nodiscard]] std::string getString(std::string_view key, std::string_view valdef) const;
    void setString(std::string_view key, std::string_view val);
    [[nodiscard]] bool HasKey(std::string_view key) const;
};

/// Flags and values by key, straight to the store.
class LogPrefs {
public:
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
};

} // namespace korvel
