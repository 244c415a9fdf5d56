// Writes every action motion of content/actions into a game folder:
// make_actions GAME_DIR STAMP
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "content/actions/action_motions.h"
#include "content/kit/motion_writer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_actions GAME_DIR STAMP\n");
        return 2;
    }
    const std::string game = argv[1];
    try {
        const ActionRig rig = MakeActionRig();
        int count = 0;
        // All four families are built before the loop body first runs, so an exception while
        // authoring comes before any motion file is written; one thrown while writing leaves the
        // earlier files in place.
        for (const auto& family : {EverydayActions(rig), ClimbActions(rig), PlayActions(rig), MeetActions(rig)}) {
            for (const NamedMotion& motion : family) {
                WriteMotionFile(game + "/" + motion.path, motion.motion);
                ++count;
            }
        }
        // Written last, so a run that throws leaves the stamp as it was.
        std::ofstream(argv[2]) << count << " action motions\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_actions: %s\n", error.what());
        return 1;
    }
    return 0;
}
