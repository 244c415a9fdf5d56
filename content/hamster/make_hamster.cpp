// Writes the hamster's files into a game folder: make_hamster GAME_DIR
#include <cstdio>
#include <exception>
#include <string>

#include "content/hamster/hamster_body.h"
#include "content/hamster/hamster_coats.h"
#include "content/hamster/hamster_motions.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_writer.h"

// Returns 2 for a wrong argument count, 1 when a step throws and 0 on success. Files finished
// before a failure stay in the game folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hamster GAME_DIR\n");
        return 2;
    }
    const std::string game = argv[1];
    try {
        // Built once and shared: the model file, the skeleton and the coats all come from this one
        // body, so bones and texture layout match the written model.
        const HamsterBody body = BuildHamsterBody();
        WriteModelFile(game + "/3d/hamster/hamster.bac", body.model);
        const Skeleton skeleton(body.model);
        for (const NamedMotion& motion : HamsterMotions(skeleton))
            WriteMotionFile(game + "/" + motion.path, motion.motion);
        // The stem becomes the file name, so two coats with one stem would leave just the later
        // picture.
        for (const Coat& coat : HamsterCoats())
            WriteBmpFile(game + "/3d/hamster/" + coat.stem + ".qd", PaintCoat(body, coat));
        // The default coat the desktop program gets back after a walk.
        WriteBmpFile(game + "/3d/hamster/figure.t", PaintCoat(body, CoatByStem("e1")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_hamster: %s\n", error.what());
        return 1;
    }
    return 0;
}
