// velmora-drive: runs the app with no window from a script on standard input.

#include "tools/drive/Driver.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// Parses the options, then feeds standard input to one driver. The exit status comes from the
// parser or a startup error, is 1 for a drive error, and 0 once the script has run.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = velmora::parseOptions(arguments, true);
    // Missing options need not mean failure: exit code 0 sends the message to stdout, any other to
    // stderr.
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // The driver is built inside the try, so errors from its construction and its run share these
    // handlers.
    try {
        velmora::Driver driver(*parsed.options, std::cout,
                               parsed.options->window ? velmora::Display::DrivenWindow : velmora::Display::Headless);
        driver.run(std::cin);
        return 0;
    } catch (const velmora::StartupError& error) {
        std::fprintf(stderr, "velmora-drive: %s\n", error.what());
        return error.exitCode();
    } catch (const velmora::DriveError& error) {
        std::fprintf(stderr, "velmora-drive: %s\n", error.what());
        return 1;
    }
}
