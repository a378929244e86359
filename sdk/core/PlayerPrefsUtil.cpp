/*
 * Passes each read and write straight to the preferences store and caches nothing, so a value
 * changed elsewhere shows at the next read. A default is returned for an unset key but not stored.
 */
#include "sdk/core/PlayerPrefsUtil.h"

#include "platform/core/Guid.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Engine.h"
#include "sdk/core/GameHelper.h"

namespace korvel {

IntPref::operator int() const {
    return Prefs::current().getInt(m_key, m_default);
}

IntPref& IntPref::operator=(int value) {
    Prefs::current().setInt(m_key, value);
    return *this;
}

StringPref::operator std::string() const {
    return Prefs::current().getString(m_key, "");
}

StringPref& StringPref::operator=(std::string_view value) {
    Prefs::current().setString(m_key, value);
    return *this;
}

IsManPref::operator int() const {
    // The gender check runs on each read, even when a value is already stored.
    return Prefs::current().getInt("game_res_isman", GameHelper::checkLvXaDu() ? 0 : 1);
}

IsManPref& IsManPref::operator=(int value) {
    Prefs::current().setInt("game_res_isman", value);
    return *this;
}

PlayerIdPref::operator std::string() const {
    return Prefs::current().getString("PlayerId", "");
}

// Reading gives the text plus the GUID, so assigning a read value back appends a second GUID.
PlayerIdPref& PlayerIdPref::operator=(std::string_view value) {
    // The server tells players apart by this suffix, since names may repeat.
    Prefs::current().setString("PlayerId", std::string(value) + newGuid(Engine::current().random()));
    return *this;
}

} // namespace korvel
