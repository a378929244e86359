// levelc SOURCE OUTPUT: compiles a level source into the map data the game reads.

#include "tools/levelc/LevelCompiler.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelc SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << fmt::format("levelc: cannot read {}\n", argv[1]);
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    try {
        const std::string map = velmora::levelc::compile(source.str());
        std::ofstream out(argv[2], std::ios::binary);
        out << map;
        if (!out) {
            std::cerr << fmt::format("levelc: cannot write {}\n", argv[2]);
            return 1;
        }
    } catch (const velmora::levelc::SourceError& error) {
        std::cerr << fmt::format("{}:{}\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
