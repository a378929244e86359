/*
 * Passes typed reads and writes on to the current preference store. Both classes use that same
 * store, so a key written through one is seen, and overwritten, through the other. The store is
 * looked up on each call and no value is kept here, so callers that cache a value must refresh it
 * themselves.
 */
#include "sdk/core/PlayerPrefsBase.h"

#include "platform/io/Prefs.h"

namespace korvel {

PlayerPrefsBase& PlayerPrefsBase::Instance() {
    static PlayerPrefsBase instance;
    return instance;
}

int PlayerPrefsBase::getInt(std::string_view key, int valdef) const {
    return Prefs::current().getInt(key, valdef);
}

void PlayerPrefsBase::setInt(std::string_view key, int val) {
    Prefs::current().setInt(key, val);
}

float PlayerPrefsBase::getFloat(std::string_view key, float valdef) const {
    return Prefs::current().getFloat(key, valdef);
}

void PlayerPrefsBase::setFloat(std::string_view key, float val) {
    Prefs::current().setFloat(key, val);
}

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view valdef) const {
    return Prefs::current().getString(key, valdef);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view val) {
    Prefs::current().setString(key, val);
}

bool PlayerPrefsBase::HasKey(std::string_view key) const {
    return Prefs::current().hasKey(key);
}

bool LogPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Flags are stored as integers, and only 1 reads as true. A key holding 2 gives false even
    // when the default is true, because the default counts only for a missing key.
    return Prefs::current().getInt(key, defaultValue ? 1 : 0) == 1;
}

void LogPrefs::SetBool(std::string_view key, bool value) {
    Prefs::current().setInt(key, value ? 1 : 0);
}

std::string LogPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::current().getString(key, defaultValue);
}

void LogPrefs::SetString(std::string_view key, std::string_view value) {
    Prefs::current().setString(key, value);
}

int LogPrefs::GetInt(std::string_view key, int defaultValue) {
    return Prefs::current().getInt(key, defaultValue);
}

void LogPrefs::SetInt(std::string_view key, int value) {
    Prefs::current().setInt(key, value);
}

} // namespace korvel
