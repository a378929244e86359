/*
 * Gives flags through one shared FlagManager, and social features through a component that the
 * scene creates and that registers itself as Instance. Several of the component's methods have
 * empty bodies, so a call to them changes nothing and gives no answer. The ones with code are the
 * delayed answer, the package check, the avatar and the static Java calls.
 */
#pragma once
// Dormant helpers of the services layer: country flags among the app's resources, and the shell of a game-services
// login, leaderboard and achievements helper.

#include "platform/core/Routine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace korvel {

class FlagManager {
public:
    // Instance() starts it with "us" alone. Adding a code here doesn't add its image, which the
    // texture calls look up on their own.
    std::vector<std::string> listFlagSuport;

    /// Any thread.
    static FlagManager& Instance();
    [[nodiscard]] bool hasFlag(const std::string& contrycode) const;
    // An empty text when the list is empty.
    [[nodiscard]] std::string getRanDomFlagSuport() const;
    /// The resource "Flags/" + code, else that of the default code; null when neither exists.
    [[nodiscard]] TexturePtr getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const;
    // Null when neither code gives a texture.
    [[nodiscard]] SpritePtr getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const;

private:
    // The lock lives inside a function, so it exists before its first use whatever the order of
    // static initialisation.
    static std::mutex& obSynch();
};

enum class LEADER_BOARD_TYPE { TYPE_LEVEL = 0 };

class SocialHelper : public Component {
public:
    using onLoginService = std::function<void(int, const std::string&, const std::string&, const std::string&)>;

    static inline Handle<SocialHelper> Instance;
    // Decides how authentSocialDelay ends once its wait is over.
    int stateAuthent = 0;
    int flagAuthent = -1;
    std::string leaderboadIdSubmit;
    std::string achiveMentIdSunmit;
    double progressAchivementSunmit = 1;
    int pointtoSubmit = 0;
    int stepAchiveSunmit = 0;

    Routine authentSocialDelay(onLoginService cb, float seconds);
    bool checkGamePlayInstalled();
    [[nodiscard]] std::string getImgUrl() const { return ""; }
    void showAvatar(Image* img, std::function<void(bool)> cb);
    [[nodiscard]] std::string getLeaderBoardId(LEADER_BOARD_TYPE) const { return ""; }
    void submitScore(LEADER_BOARD_TYPE type, int score);
    // The callback is dropped without a call, so nothing may wait for it.
    void authentSocial(onLoginService) {}
    void showLeaderBoard() {}
    void submitArchivement(const std::string&, double) {}
    void showArchivement() {}
    void incrementAchievement(const std::string&, int) {}
    void _submitArchivement(const std::string&, double) {}
    void _submitScore(const std::string&, int) {}
    void _showArchivement() {}
    void _incrementAchievement(const std::string&, int) {}
    void _showLeaderBoard() {}
    // The three Java calls need no instance, and an exception from Java reaches their caller.
    static void javaAuthen();
    static void javaSubmitscore(int score, const std::string& lid);
    static void javaShowLeaderboard();

protected:
    void onCreate() override {
        // While the handle holds a helper, a later one doesn't take its place.
        if (!Instance) Instance = this;
    }
};

} // namespace korvel
