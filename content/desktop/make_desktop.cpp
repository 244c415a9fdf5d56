// Writes the desktop character's files into a game folder:
//   make_desktop GAME_DIR
// (the definition and the motion file are copied from their sources by the build).
#include <cstdio>
#include <exception>
#include <string>

#include "content/desktop/desktop_motions.h"
#include "content/desktop/desktop_pictures.h"
#include "content/hamster/hamster_body.h"
#include "content/hamster/hamster_coats.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_writer.h"
#include "content/sounds/effects.h"
#include "content/sounds/wave_writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_desktop GAME_DIR\n");
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/sl/data/";
    try {
        // The cages' hamster; its motions shrink it for the desktop camera.
        const HamsterBody body = BuildHamsterBody();
        WriteModelFile(data + "hamster.bac", body.model);
        const Skeleton skeleton(body.model);
        for (const DesktopMotion& motion : DesktopMotions(skeleton)) WriteMotionFile(data + motion.name + ".tra", motion.motion);
        // The default coat, until the game copies the walking hamster's over it.
        WriteBmpFile(data + "figure.t", PaintCoat(body, CoatByStem("e1")));
        for (const NamedPicture& tip : DesktopTips()) WriteBmpFile(data + tip.name + ".bmp", tip.picture);
        for (const NamedPicture& wallpaper : DesktopWallpapers())
            WriteBmpFile(data + wallpaper.name + ".bmp", wallpaper.picture);
        sound::WriteWave(data + "squeak.wav", sound::Squeak(2), -12);
        sound::WriteWave(data + "snooze.wav", sound::Snooze(), -16);
        sound::WriteWave(data + "hop.wav", sound::Hop(), -12);
        // Played as the program closes.
        sound::WriteWave(std::string(argv[1]) + "/sl/close.wav", sound::Se02(), -10);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_desktop: %s\n", error.what());
        return 1;
    }
    return 0;
}
