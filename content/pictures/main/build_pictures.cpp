// Writes the cage backgrounds into GAME_DIR/2d/NAME.qd.
#include <cstdio>
#include <exception>

#include "content/pictures/cage_backgrounds.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: build_pictures GAME_DIR\n");
        return 2;
    }
    // The loop's list is complete before the first write, so a failure while painting writes no
    // file, whereas a failed write leaves the earlier pictures in place and exits with 1.
    try {
        for (const CageBackground& background : PaintCageBackgrounds())
            WriteBmpFile(std::string(argv[1]) + "/2d/" + background.name + ".qd", background.picture);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
