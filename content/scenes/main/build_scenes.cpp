// Writes the scene pictures into GAME_DIR/2d/NAME.qd; the hamster in them is
// the game's own model in the coat of GAME_DIR/3d/hamster/e1.qd. Beside the
// snack scenes go the layers that show them with any coat: the masks, and
// the eating hamster alone in each coat ("eater_<stem>").
#include <cstdio>
#include <exception>
#include <string>

#include "content/hamster/hamster_coats.h"
#include "content/scenes/hamster_sprite.h"
#include "content/scenes/scene_pictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: build_scenes GAME_DIR\n");
        return 2;
    }
    const std::string game = argv[1];
    try {
        const HamsterArtist artist(game);
        for (const ScenePicture& scene : PaintScenePictures(artist))
            WriteBmpFile(game + "/2d/" + scene.name + ".qd", scene.picture);
        for (const ScenePicture& layer : PaintSnackCoatLayers(artist))
            WriteBmpFile(game + "/2d/" + layer.name + ".qd", layer.picture);
        for (const Coat& coat : HamsterCoats())
            WriteBmpFile(game + "/2d/eater_" + coat.stem + ".qd", PaintEaterInCoat(HamsterArtist(game, coat.stem)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_scenes: %s\n", error.what());
        return 1;
    }
    return 0;
}
