// Writes the key plug-in's key file from its readable source:
//   build_key_file SOURCE OUT
// Every line of the source becomes one scrambled line ended by a line break;
// lines starting with # and empty lines are the source's own and stay out.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "plugins/key/key_line_scrambler.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_key_file SOURCE OUT\n");
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::fprintf(stderr, "build_key_file: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string out;
    std::string line;
    while (std::getline(source, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        out += keyfile::ScrambleKeyLine(line) + "\n";
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out;
    if (!file.flush()) {
        std::fprintf(stderr, "build_key_file: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
