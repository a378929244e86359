// velmora: opens the game in a window.

#include "app/App.h"

#include <cstdio>
#include <string>
#include <vector>

// Runs the game in a window on the real clock and turns a failed start into an exit code. Help and
// version text goes to standard output, parse errors to standard error.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = velmora::parseOptions(arguments, false);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    try {
        // Declared before the app so that it is destroyed after it.
        korvel::RealClock clock;
        velmora::App app(*parsed.options, clock, velmora::Display::Window);
        return app.run();
    } catch (const velmora::StartupError& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return error.exitCode();
    }
}
