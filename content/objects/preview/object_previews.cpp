// Preview pictures of the objects, drawn by the engine as the cage draws them:
// every object variant framed on its own (PREVIEW_DIR/objects/), and a
// furnished cage over each background (PREVIEW_DIR/cages/) to judge scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/texture_bmp.h"
#include "engine/camera.h"
#include "engine/primitive_list.h"
#include "engine/rasterizer.h"
#include "engine/transform.h"
#include "tools/model_render.h"
#include "tools/png_writer.h"

namespace {

namespace fs = std::filesystem;
constexpr std::uint16_t kKey = 0xFFFF;

// A model, its texture and a motion posed at one frame, placed in the world.
class Figure {
public:
    Figure(const fs::path& model, const fs::path& texture, const fs::path& motion, float frame = 0.0f)
    {
        if (m_model.Load(model.string(), ModelVariant::Game) != 0)
            throw std::runtime_error("cannot load " + model.string());
        if (LoadTextureBmp(m_texture, texture.string()) != 0)
            throw std::runtime_error("cannot load " + texture.string());
        if (read_tra_file(m_motion, motion.string()) != 0 || refresh(m_motion, &m_model) != 0)
            throw std::runtime_error("cannot bind " + motion.string());
        m_motion.Apply(frame);
    }

    // Turn about the vertical axis, then move, as a figure placed in a cell.
    void Place(float angle, const CVector3& at) { m_model.m_root.SetLocal({RotationY(angle), at}); }

    CModel& Model() { return m_model; }
    const CTexture& Texture() const { return m_texture; }

private:
    CModel m_model;
    CTexture m_texture;
    CMotion m_motion;
};

void WritePicture(const fs::path& path, const std::vector<std::uint16_t>& pixels, int width, int height)
{
    fs::create_directories(path.parent_path());
    std::string error;
    if (!WritePng555(path.string(), pixels.data(), width, height, width, error))
        throw std::runtime_error(error);
}

float FacingAngle(int facing)
{
    const float angles[] = {0.0f, 4.71f, 3.14f, 1.57f};
    return facing >= 1 && facing <= 4 ? angles[facing - 1] : 0.0f;
}

// Each object variant on its own, framed to fill the picture.
void PreviewObject(const fs::path& folder, const std::string& model, const std::string& texture,
                   const std::string& motion, int facing, const fs::path& out)
{
    RenderSettings settings;
    settings.width = 240;
    settings.height = 240;
    settings.background = 0x6F5A;  // a soft warm grey: light parts stay visible
    ModelRenderer renderer(settings);
    Figure figure(folder / model, folder / texture, folder / motion);
    figure.Place(FacingAngle(facing), {0, 0, 0});
    renderer.FitTo(figure.Model(), figure.Texture());
    renderer.Render(figure.Model(), figure.Texture());
    WritePicture(out, renderer.Picture(), renderer.Width(), renderer.Height());
}

void PreviewEveryObject(const fs::path& objects, const fs::path& out)
{
    for (const auto& group : fs::directory_iterator(objects)) {
        const std::string name = group.path().filename().string();
        std::string safe = name;
        std::replace(safe.begin(), safe.end(), ';', '_');
        for (const auto& file : fs::directory_iterator(group.path())) {
            if (file.path().extension() != ".qd")
                continue;
            const std::string stem = file.path().stem().string();
            std::string model = name + ".bac", motion = name + ".tra";
            if (name == "food")
                model = stem + ".bac", motion = stem + ".tra";
            else if (name == "flash")
                model = "square.bac", motion = "square.tra";
            else if (stem.starts_with("N_"))
                motion = "N_" + name + ".tra";
            std::string picture = stem;
            std::replace(picture.begin(), picture.end(), ';', '_');
            // Facing 3 turns a front towards the camera; a ladder shows best from the side.
            const int facing = name == "hasigo" ? 1 : 3;
            PreviewObject(group.path(), model, file.path().filename().string(), motion, facing, out / (picture + ".png"));
        }
    }
}

// One thing standing in a cell of the cage.
struct Placed {
    std::string group;  // folder under 3d/object/, or "hamster"
    int variant;
    int x, y, z;
    int facing;
};

CVector3 CellCentre(int x, int y, int z) { return {700.0f * (x - 1), 700.0f * (z - 1), 700.0f * (1 - y)}; }

std::unique_ptr<Figure> LoadPlaced(const fs::path& game, const Placed& thing)
{
    if (thing.group == "hamster") {
        const fs::path folder = game / "3d" / "hamster";
        return std::make_unique<Figure>(folder / "hamster.bac", folder / "figure.t",
                                        game / "3d" / "action" / ("stand-" + std::to_string(thing.facing) + ".TRA"));
    }
    const fs::path folder = game / "3d" / "object" / thing.group;
    const std::string n = std::to_string(thing.variant);
    return std::make_unique<Figure>(folder / (thing.group + ".bac"), folder / (thing.group + n + ".qd"),
                                    folder / (thing.group + ".tra"));
}

// A scene drawn as the room draws one: the cage's camera, one render list
// per level painted over the levels below, then the background wherever no
// polygon landed.
class CageScene {
public:
    explicit CageScene(const fs::path& background)
    {
        m_camera.SetOrthographic(0.155f);
        m_camera.SetLocal(LookAt({1000.0f, 1000.0f, 1000.0f}, {0.0f, 0.0f, 0.0f}, 0.0f));
        m_list.SetDepthBuckets(10000, 100.0f, 3500.0f);
        m_list.SetScreenOffset(kWidth / 2 - 5, kHeight / 2 + 5);
        m_list.SetDrawAllKeyed(true);
        m_rasterizer.SetMode(CRasterizer::kMode16);
        m_rasterizer.SetClip(0, kHeight, 0, kWidth);
        m_rasterizer.SetTarget(m_picture.data(), kWidth);
        m_rasterizer.SetKeyTexel(kKey);
        if (LoadTextureBmp(m_background, background.string()) != 0 || m_background.Width() != kWidth ||
            m_background.Height() != kHeight)
            throw std::runtime_error("cannot load the background " + background.string());
    }

    void Add(Figure& figure) { m_list.AddModel(figure.Model(), m_camera, &figure.Texture()); }
    // Paints what was added since the last level over what is there.
    void EndLevel()
    {
        m_list.Draw(m_rasterizer);
        m_list.Clear();
    }
    void Write(const fs::path& out)
    {
        std::vector<std::uint16_t> picture = m_picture;
        for (std::size_t i = 0; i < picture.size(); ++i)
            if (picture[i] == kKey)
                picture[i] = m_background.Texels16()[i];
        WritePicture(out, picture, kWidth, kHeight);
    }

private:
    static constexpr int kWidth = 470;
    static constexpr int kHeight = 476;
    CCamera m_camera;
    CPrimitiveList m_list;
    CRasterizer m_rasterizer;
    CTexture m_background;
    std::vector<std::uint16_t> m_picture = std::vector<std::uint16_t>(kWidth * kHeight, kKey);
};

// The cage furnished with `things`: level by level, floor plates first.
void PreviewFurnishedCage(const fs::path& game, const std::string& background, const std::vector<Placed>& things,
                          const fs::path& out)
{
    CageScene scene(game / "2d" / (background + ".qd"));
    for (int z = 0; z < 3; ++z) {
        std::vector<std::unique_ptr<Figure>> figures;
        for (bool plates : {true, false}) {
            for (const Placed& thing : things) {
                if (thing.z != z || (thing.group == "yuka2") != plates)
                    continue;
                figures.push_back(LoadPlaced(game, thing));
                // Hamsters take their facing from their motion on the room's fixed turn.
                figures.back()->Place(thing.group == "hamster" ? 1.57f : FacingAngle(thing.facing),
                                      CellCentre(thing.x, thing.y, thing.z));
                scene.Add(*figures.back());
            }
            if (plates)
                scene.EndLevel();
        }
        scene.EndLevel();
    }
    scene.Write(out);
}

// A hamster at play: the room plays the hamster's action on the play thing
// too, both turned by 1.57 in the same cell.
void PreviewPlay(const fs::path& game, const std::string& action, int variant, float frame, const fs::path& out)
{
    CageScene scene(game / "2d" / "b.qd");
    const fs::path motion = game / "3d" / "action" / (action + ".TRA");
    const fs::path play = game / "3d" / "object" / "play";
    const fs::path hamster = game / "3d" / "hamster";
    Figure thing(play / "play.bac", play / ("play" + std::to_string(variant) + ".qd"), motion, frame);
    Figure pet(hamster / "hamster.bac", hamster / "figure.t", motion, frame);
    thing.Place(1.57f, CellCentre(1, 1, 0));
    pet.Place(1.57f, CellCentre(1, 1, 0));
    scene.Add(thing);
    scene.Add(pet);
    scene.EndLevel();
    scene.Write(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: object_previews GAME_DIR PREVIEW_DIR STAMP\n");
        return 2;
    }
    try {
        const fs::path game = argv[1], preview = argv[2];
        PreviewEveryObject(game / "3d" / "object", preview / "objects");

        const bool hamster = fs::exists(game / "3d" / "hamster" / "hamster.bac");
        // A cage as a player might set it up: fronts towards the camera, a
        // ladder up to a shelf, a house and a swing on the shelves.
        std::vector<Placed> cage = {
            {"house;a", 1, 0, 2, 0, 3}, {"bottle", 1, 1, 2, 0, 3}, {"hasigo", 1, 2, 1, 0, 1}, {"play", 1, 0, 1, 0, 2},
            {"tray", 1, 0, 0, 0, 2},    {"wood", 1, 1, 0, 0, 2},   {"wc", 1, 2, 0, 0, 2},     {"yuka2", 1, 2, 2, 1, 1},
            {"yuka2", 1, 1, 2, 1, 1},   {"house;b", 1, 1, 2, 1, 3}, {"yuka2", 2, 0, 1, 1, 1}, {"play", 2, 0, 1, 1, 2},
            {"yuka2", 2, 0, 0, 1, 1},   {"rock", 2, 0, 0, 1, 2},
        };
        if (hamster)
            cage.push_back({"hamster", 0, 1, 1, 0, 1});
        for (const char* background : {"b", "y", "p", "desk", "room", "mori", "yuhi", "sora"})
            PreviewFurnishedCage(game, background, cage, preview / "cages" / (std::string(background) + ".png"));
        if (hamster && fs::exists(game / "3d" / "action" / "p-spin-1.TRA")) {
            for (float frame : {20.0f, 45.0f}) {
                const std::string at = std::to_string(static_cast<int>(frame));
                PreviewPlay(game, "p-spin-1", 1, frame, preview / "cages" / ("play_spin_" + at + ".png"));
                PreviewPlay(game, "p-sway-1", 2, frame, preview / "cages" / ("play_sway_" + at + ".png"));
            }
        }
        std::FILE* stamp = std::fopen(argv[3], "w");
        if (stamp)
            std::fclose(stamp);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "object_previews: %s\n", error.what());
        return 1;
    }
    return 0;
}
