// levelc [--troll] SOURCE OUTPUT: compiles a level source into the map data the game reads, checking each template
// name against the game's own templates.

#include "content/Content.h"
#include "platform/scene/Templates.h"
#include "tools/levelc/LevelCompiler.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

// Reads the whole source into memory, compiles it and only then opens the output, so a source that
// breaks a rule leaves an existing output file as it was. The exit status is 2 for wrong arguments
// and 1 when reading, compiling or writing fails.
int main(int argc, char** argv) {
    using namespace velmora::levelc;
    Options options;
    int first = 1;
    if (argc == 4 && std::string_view(argv[1]) == "--troll") {
        options.variant = Variant::Troll;
        first = 2;
    }
    if (argc - first != 2) {
        std::cerr << "usage: levelc [--troll] SOURCE OUTPUT\n";
        return 2;
    }
    const char* sourcePath = argv[first];
    const char* outputPath = argv[first + 1];
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::cerr << fmt::format("levelc: cannot read {}\n", sourcePath);
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    // Has to come before compile, which looks up names through knows.
    velmora::registerContent();
    options.knows = [](std::string_view name) { return korvel::Templates::has(name); };
    try {
        const std::string map = compile(source.str(), options);
        std::ofstream out(outputPath, std::ios::binary);
        out << map;
        // Asked after the write, so that an output that could not be opened ends here too.
        if (!out) {
            std::cerr << fmt::format("levelc: cannot write {}\n", outputPath);
            return 1;
        }
    } catch (const SourceError& error) {
        std::cerr << fmt::format("{}:{}\n", sourcePath, error.what());
        return 1;
    }
    return 0;
}
