#pragma once
// The game's own settings and counters in the preferences store, each a typed property over one fixed key.
//
//     int spins = PlayerPrefsUtil::CountXnSpin;   // 3 on a fresh install
//     PlayerPrefsUtil::CountXnSpin = spins - 1;   // stored at once

#include <string>
#include <string_view>

namespace korvel {

/// An int property: reads the stored value or the default, stores on assignment.
class IntPref {
public:
    constexpr IntPref(std::string_view key, int fallback) : m_key(key), m_default(fallback) {}
    operator int() const; // NOLINT: reads like the field it stands for
    IntPref& operator=(int value);
    [[nodiscard]] std::string_view key() const { return m_key; }

private:
    std::string_view m_key;
    int m_default;
};

class StringPref {
public:
    constexpr explicit StringPref(std::string_view key) : m_key(key) {}
    operator std::string() const; // NOLINT
    StringPref& operator=(std::string_view value);
    [[nodiscard]] std::string_view key() const { return m_key; }

private:
    std::string_view m_key;
};

/// The male runner is the default only where the gender check says no, which it never does in this build.
class IsManPref {
public:
    operator int() const; // NOLINT
    IsManPref& operator=(int value);
};

/// Stores the given text followed by a new GUID.
class PlayerIdPref {
public:
    operator std::string() const; // NOLINT
    PlayerIdPref& operator=(std::string_view value);
};

class PlayerPrefsUtil {
public:
    static inline IntPref levelShowRating1{"levelShowRating1", 15};
    static inline IntPref levelShowRating2{"levelShowRating2", 25};
    static inline IntPref isShowRate{"is_show_rate", 1};
    /// 0 sound on, 1 sound off.
    static inline IntPref MusicSetting{"MusicSetting", 0};
    static inline IntPref BgMusicSetting{"key_config_bgmusic", 0};
    static inline IntPref CountSpin5{"count_spin_5", 0};
    static inline IntPref CountJackPot{"count_jackpot", 0};
    static inline IntPref CountTutBuilding{"count_tutbuilding", 1};
    static inline IntPref FirstTutChooseDecent{"first_choose_decent", 0};
    static inline IntPref FirstTutStock{"first_tutstock", 0};
    static inline StringPref MissionData{"MissionData"};
    static inline IntPref CountXnSpin{"count_xnspin", 3};
    static inline IntPref DaySpin{"day_xnspin", 0};
    static inline IntPref CountXnStock{"count_xnstock", 3};
    static inline IntPref DayStock{"day_xnstock", 0};
    static inline IntPref CountShowAdStock{"count_showad_stock", 0};
    static inline IntPref IsXMasMusic{"is_xmas_music", 0};
    static inline IntPref FirstTutTrollMode{"first_tut_troll", 0};
    static inline IntPref CurrIdInShopMale{"curr_id_shop_male", 0};
    static inline IntPref CurrIdInShopFemale{"curr_id_shop_female", 0};
    static inline IntPref FirstBuilding{"game_res_firstbuilding", 0};
    static inline IntPref FirstSpin2{"game_res_firstSpin_2", 0};
    static inline IntPref FirstSwitch{"game_res_firstswitch", 0};
    static inline IsManPref IsMan{};
    static inline IntPref PlayerTopGlobal{"PlayerTopGlobal", -1};
    static inline IntPref PlayerTopCountry{"PlayerTopCountry", -1};
    static inline StringPref PlayerName{"PlayerName"};
    static inline PlayerIdPref PlayerId{};
};

} // namespace korvel
