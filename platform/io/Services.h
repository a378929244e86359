#pragma once
// The app's outside services, as the SDK and the game reach them: the settings, the assets, the data folder and HTTP.
// The app installs them once at start and removes them when it is torn down; each getter throws std::logic_error,
// naming the service, when it is used outside a running app.

namespace korvel {

class Assets;
class DataFolder;
class HttpClient;
class Settings;

class Services {
public:
    struct Installed {
        Settings* settings = nullptr;
        Assets* assets = nullptr;
        DataFolder* dataFolder = nullptr;
        HttpClient* http = nullptr;
    };

    static void install(const Installed& services);
    static void uninstall();

    static Settings& settings();
    static Assets& assets();
    static DataFolder& dataFolder();
    static HttpClient& http();
    [[nodiscard]] static bool installed();
    /// What is installed now, each null when absent: for code that may run outside an app and skips its step then.
    [[nodiscard]] static const Installed& current();
};

} // namespace korvel
