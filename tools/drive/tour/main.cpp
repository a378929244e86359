// velmora-tour DIR [--checks-only] [--level N]: screenshots of every screen, ending, surroundings and ad kind, with
// the layout and camera checks, and DIR/sheet.png; with --level, only the endings met on level N. Exits 1 when a
// check found anything.

#include "tools/drive/Tour.h"

#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    velmora::TourOptions options;
    bool understood = argc >= 2;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--checks-only") {
            options.shots = false;
        } else if (argument == "--level" && i + 1 < argc) {
            options.level = std::atoi(argv[++i]);
            understood = understood && options.level > 0;
        } else if (options.dir.empty() && !argument.starts_with("-")) {
            options.dir = argument;
        } else {
            understood = false;
        }
    }
    if (!understood || options.dir.empty()) {
        std::fputs("usage: velmora-tour DIR [--checks-only] [--level N]\n", stderr);
        return 2;
    }
    try {
        const int findings = velmora::runTour(options, std::cout);
        std::cout << findings << " findings\n";
        return findings == 0 ? 0 : 1;
    } catch (const velmora::StartupError& error) {
        std::fprintf(stderr, "velmora-tour: %s\n", error.what());
        return error.exitCode();
    }
}
