#pragma once
// The player's resource balances and level counters in stored preferences, with logged and optionally delayed
// changes. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

enum class RES_type { GOLD = 0, CRYSTAL = 1, HEART = 2 };
enum class Level_type { Common = 0, Normal = 1, Troll = 2 };

class GameRes {
public:
    /// Reading exactly this means the balance is absent.
    static constexpr int kAbsentMarker = -100000234;
    static constexpr int kMaxBalance = 2147483647;

    /// Receives the balance before and after a change.
    using AddResCallback = std::function<void(int before, int after)>;

    static GameRes& Instance();

    [[nodiscard]] static int LevelCommon();
    [[nodiscard]] static int GetLevel(Level_type lvType);
    [[nodiscard]] static int GetLevel(std::string_view nameLevel);
    static void SetLevel(Level_type lvType, int lv);
    static void SetLevel(std::string_view nameLevel, int lv);
    static void IncreaseLevel(Level_type lvType);
    static void IncreaseLevel(std::string_view nameLevel);
    static void transLevelOld2New();

    static int getRes(RES_type type, int defaultva);
    static int getRes(std::string_view nameRes, int defaultva);
    [[nodiscard]] static bool isAddRes(RES_type type, int value);
    [[nodiscard]] static bool isAddRes(std::string_view nameRes, int value);
    static bool AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                       AddResCallback cbAddRes);
    static bool AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog, float delayTime,
                       AddResCallback cbAddRes);

    [[nodiscard]] static std::string resName(RES_type type);
    [[nodiscard]] static std::string levelName(Level_type type);
    /// Forgets the cached common level.
    static void reset() { lvCommon = -1; }

private:
    static bool doAddRes(const std::string& name, int value, const std::string& desUpdate, bool isLog,
                         const AddResCallback& cb);
    static inline int lvCommon = -1;
};

} // namespace korvel
