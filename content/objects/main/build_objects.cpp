// Writes every object model, motion and texture into GAME_DIR/3d/object/, then
// touches STAMP so the build knows the set is complete.
#include <cstdio>
#include <exception>
#include <fstream>

#include "content/objects/object_art.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_objects GAME_DIR STAMP\n");
        return 2;
    }
    try {
        const ObjectFiles files(argv[1]);
        WriteFoods(files);
        WriteHouses(files);
        WriteFurniture(files);
        WriteTrays(files);
        WritePlayThings(files);
        WriteMarkers(files);
        std::ofstream(argv[2]) << "objects\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_objects: %s\n", error.what());
        return 1;
    }
    return 0;
}
