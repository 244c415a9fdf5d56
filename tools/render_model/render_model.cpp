// render_model: draws a body model, posed by a motion frame and textured, through
// the engine into a PNG, the way the game draws it in a cage. The content kit's
// preview pictures come from here.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/matrix3.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "engine/transform.h"
#include "pet/texture_bmp.h"
#include "tools/model_render.h"
#include "tools/png_writer.h"

namespace {

// The defaults quoted here repeat the initial values in Options and RenderSettings; a change to
// one needs the same change in the other.
const char kUsage[] =
    "usage: render_model --model FILE.bac --texture FILE.bmp [options]\n"
    "\n"
    "Draws a body model through the engine, as the game draws it in a cage, and\n"
    "writes the picture as a PNG.\n"
    "\n"
    "  --model FILE        body model (.bac), read with the game's loader option\n"
    "  --texture FILE      24-bit BMP texture; near-white texels are transparent\n"
    "  --motion FILE       motion (.tra) that poses the model; without it the\n"
    "                      model keeps its rest shape\n"
    "  --frame F           motion frame to pose at (default 0; fractions blend)\n"
    "  --out FILE          PNG to write (default out.png)\n"
    "  --size WxH          picture size in pixels (default 470x476, the cage)\n"
    "  --camera room|front room: the cage's orthographic view from (1000, 1000,\n"
    "                      1000); front: level, from +Z (default room)\n"
    "  --scale S           pixels per model unit (default 0.155, the cage's)\n"
    "  --fit               instead of --scale: frame the posed model, centred,\n"
    "                      filling most of the picture\n"
    "  --angle RADIANS     turn of the model about the vertical axis (default 0)\n"
    "  --background COLOR  #RRGGBB (default #FFFFFF)\n"
    "  --help              this text\n"
    "\n"
    "Exit status: 0 written, 1 an input could not be read or the PNG written,\n"
    "2 bad command line.\n";

// Starts out holding the defaults, so parsing writes only what the command line names. An empty
// model or texture means it was not given, and an empty motion leaves the model in its rest shape.
struct Options {
    std::string model;
    std::string texture;
    std::string motion;
    std::string out = "out.png";
    float frame = 0.0f;
    float angle = 0.0f;
    bool fit = false;
    RenderSettings render;
};

// Accepts the text only if all of it is one finite number: no digits, trailing characters and
// out-of-range values are refused. strtof reads "inf" and "nan" without an error, which is why
// isfinite is asked too. On failure value keeps what it had.
bool ParseFloat(const char* text, float& value) {
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

// The extra %c catches anything after the height: "470x476" fills two fields and passes,
// "470x476px" fills three and "470" only one, so both fail. Each side must lie between 1 and 8192,
// and the outputs are untouched on failure.
bool ParseSize(const std::string& text, int& width, int& height) {
    unsigned w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%ux%u%c", &w, &h, &tail) != 2 || w == 0 || h == 0 || w > 8192 || h > 8192) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Keeps the top five bits of each channel. #FF8000 has channels 255, 128 and 0, which become 31,
// 16 and 0 and pack to 0x7E00. Bit 15 stays clear, so a background can never equal the key texel
// 0xFFFF.
bool ParseColour(const std::string& text, std::uint16_t& colour) {
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text.c_str() + 1, &end, 16);
    if (*end != '\0') {
        return false;
    }
    const unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    colour = static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    return true;
}

// 0: go on; -1: the help was asked for and shown; otherwise the exit status.
int ParseOptions(int argc, char** argv, Options& options) {
    // Options are taken from left to right and the first bad one ends the run, so a later --help
    // is not reached. When an option is repeated, the last value wins.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            std::fputs(kUsage, stdout);
            return -1;
        }
        // Flags are dealt with before the check for a following value, because --fit may be the
        // last word on the line.
        if (name == "--fit") {
            options.fit = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "render_model: %s needs a value\n%s", name.c_str(), kUsage);
            return 2;
        }
        // The next word is taken as the value whatever it looks like: "--out --fit" names a file
        // called --fit and does not turn fitting on.
        const std::string value = argv[++i];
        bool good = true;
        if (name == "--model") {
            options.model = value;
        } else if (name == "--texture") {
            options.texture = value;
        } else if (name == "--motion") {
            options.motion = value;
        } else if (name == "--out") {
            options.out = value;
        } else if (name == "--frame") {
            good = ParseFloat(value.c_str(), options.frame);
        } else if (name == "--angle") {
            good = ParseFloat(value.c_str(), options.angle);
        } else if (name == "--scale") {
            // ParseFloat stores the number first, so the comparison sees the new scale. It must be
            // above zero because FitTo divides by it.
            good = ParseFloat(value.c_str(), options.render.scale) && options.render.scale > 0.0f;
        } else if (name == "--size") {
            good = ParseSize(value, options.render.width, options.render.height);
        } else if (name == "--camera") {
            good = value == "room" || value == "front";
            // An unknown name falls back to Room here, but good is already false and the run ends
            // below.
            options.render.camera = value == "front" ? ViewCamera::Front : ViewCamera::Room;
        } else if (name == "--background") {
            good = ParseColour(value, options.render.background);
        } else {
            std::fprintf(stderr, "render_model: unknown option %s\n%s", name.c_str(), kUsage);
            return 2;
        }
        if (!good) {
            std::fprintf(stderr, "render_model: bad value for %s: %s\n", name.c_str(), value.c_str());
            return 2;
        }
    }
    // Checked after the loop so that the options may come in any order. A value given as an empty
    // string counts as missing.
    if (options.model.empty() || options.texture.empty()) {
        std::fprintf(stderr, "render_model: --model and --texture are required\n%s", kUsage);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Help comes back as -1 so that it can stop the run and still exit with 0, which ParseOptions
    // itself uses for going on.
    if (const int status = ParseOptions(argc, argv, options); status != 0) {
        return status < 0 ? 0 : status;
    }

    CModel model;
    if (model.Load(options.model, ModelVariant::Game) != 0) {
        std::fprintf(stderr, "render_model: cannot load model %s\n", options.model.c_str());
        return 1;
    }
    CTexture texture;
    if (LoadTextureBmp(texture, options.texture) != 0) {
        std::fprintf(stderr, "render_model: cannot load texture %s (a 24-bit BMP)\n", options.texture.c_str());
        return 1;
    }
    CMotion motion;
    if (!options.motion.empty()) {
        // refresh is given the loaded model, so the model has to be read before this point, and it
        // runs only if the motion file was read. Both come before Apply poses anything.
        if (read_tra_file(motion, options.motion) != 0 || refresh(motion, &model) != 0) {
            std::fprintf(stderr, "render_model: cannot load motion %s\n", options.motion.c_str());
            return 1;
        }
        motion.Apply(options.frame);
    }
    // Replaces the root's whole local transform with a turn and no shift. Being set after the
    // motion is applied, it holds whatever the pose did to the root.
    model.m_root.SetLocal({RotationY(options.angle), g_zeroVector});

    ModelRenderer renderer(options.render);
    // Fitting measures a render made at the --scale value, then replaces that scale. If nothing is
    // in view the settings stay as they were, and the run goes on to write the plain background.
    if (options.fit) {
        renderer.FitTo(model, texture);
    }
    renderer.Render(model, texture);

    std::string error;
    // The picture's rows follow each other without padding, so the width serves as the pitch too.
    if (!WritePng555(options.out, renderer.Picture().data(), renderer.Width(), renderer.Height(), renderer.Width(),
                     error)) {
        std::fprintf(stderr, "render_model: %s\n", error.c_str());
        return 1;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    // These are the bounds of the final render, not of the one FitTo measured. An empty view is
    // only reported; the exit status is still 0 because the PNG was written.
    if (renderer.Bounds(left, top, right, bottom)) {
        std::printf("%s: %dx%d, model covers (%d, %d) to (%d, %d)\n", options.out.c_str(), renderer.Width(),
                    renderer.Height(), left, top, right, bottom);
    } else {
        std::printf("%s: %dx%d, nothing of the model in view\n", options.out.c_str(), renderer.Width(),
                    renderer.Height());
    }
    return 0;
}
