/*
 * Builds its files in the constructor, so a test can read the definition or load the assets at
 * once. The constructor also resets the shared desktop state, so values a test wants there must be
 * set afterwards. The definition names motion.txt, which is not written here: a test supplies it
 * through SetMotionFile before loading. SetDefinition replaces the whole definition text, settings
 * included.
 */
#pragma once

// A definition file and a small asset folder in a temp folder: a box-shaped
// body of one bone, motions, a texture, pictures and a sound, for the
// reader, the state machine and the frame to work on.

#include <cstdint>
#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/model_writer.h"
#include "content/kit/motion_writer.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/resource_library.h"
#include "platform/core/tests/temp_folder.h"

class AssetFolder {
public:
    AssetFolder()
    {
        Desktop() = DesktopState{};
        Desktop().scale = 2.0;
        Desktop().areaWidth = 1280;
        Desktop().areaHeight = 1024;
        std::filesystem::create_directories(m_folder / "data");
        MeshBuilder mesh;
        const int body = mesh.AddBone("body", -1, {0, 0, 0}, {0, 100, 0}, {0, 0, 100});
        mesh.AddBox(body, {0, 200, 0}, {300, 200, 150}, Mat3{}, UvRect{0, 0, 15, 15});
        WriteModelFile(Data("body.bac"), mesh.Build());
        WriteMotion("stand", 41, 0);
        WriteMotion("walk", 21, 0);
        WriteMotion("slide", 41, 400);
        WriteMotion("short", 5, 0);
        WriteBmpFile(Data("figure.t"), RgbPicture(16, 16, {200, 120, 60}));
        RgbPicture tip(12, 8, kTransparentWhite);
        // Columns 2 to 9 of row 3 turn red, eight opaque pixels on a background that is otherwise
        // the transparent colour.
        for (int x = 2; x < 10; ++x) tip.At(x, 3) = {250, 10, 10};
        WriteBmpFile(Data("bubble.bmp"), tip);
        WriteBmpFile(Data("heart.bmp"), tip);
        WriteBmpFile(Data("paper.bmp"), RgbPicture(4, 4, {10, 200, 10}));
        WriteWave(Data("squeak.wav"));
        SetDefinition("[Settings]\nVersion=5.1\npath=data\\\nMotorFile=motion.txt\nBody=body.bac\n");
    }

    std::string Data(const std::string& name) const { return (m_folder / "data" / name).string(); }
    std::filesystem::path DefinitionPath() const { return m_folder / "pip.zrd"; }
    Definition ReadIt() const { return ReadDefinition(DefinitionPath()); }

    void SetDefinition(const std::string& text) { WriteText(DefinitionPath(), text); }
    void SetMotionFile(const std::string& text) { WriteText(Data("motion.txt"), text); }

    // A motion of one bone that slides `travel` units along x over its frames.
    void WriteMotion(const std::string& name, int frames, float travel) const
    {
        // Every channel gets a single key at frame 0 with its rest value: 100 for scale, 1 for the
        // third direction component and 0 elsewhere.
        MotionData motion;
        motion.frameCount = static_cast<std::uint16_t>(frames);
        MotionTrack& track = motion.tracks.emplace_back();
        track.name = "body";
        for (int c = 0; c < kChannelCount; ++c) {
            const bool scale = c >= kChannelScaleX && c < kChannelDirectionX;
            const float rest = scale ? 100.0f : c == kChannelDirectionX + 2 ? 1.0f : 0.0f;
            track.channels[static_cast<std::size_t>(c)] = {{0, rest}};
        }
        // Frames count from 0, so "slide" with 41 frames gets its end key at frame 40 with 400
        // units, an average of 10 a frame. At least one frame is needed, or the subtraction would
        // wrap.
        const auto last = static_cast<std::uint16_t>(frames - 1);
        if (travel != 0) track.channels[kChannelTranslateX] = {{0, 0.0f}, {last, travel}};
        WriteMotionFile(Data(name + ".tra"), motion);
    }

    // A short silent 8 kHz mono 16-bit wave file.
    static void WriteWave(const std::string& path)
    {
        // The string serves as a byte buffer; numbers go in lowest byte first, so 8000 (0x1F40)
        // becomes 40 1F 00 00.
        std::string bytes;
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        auto u16 = [&](std::uint16_t v) {
            bytes += static_cast<char>(v & 0xFF);
            bytes += static_cast<char>(v >> 8);
        };
        // 800 samples at 8000 a second last 0.1 s and take 1600 bytes. The RIFF size is then 36 +
        // 1600 = 1636, which leaves out the first 8 bytes of the 1644-byte file.
        const std::uint32_t samples = 800;
        bytes += "RIFF";
        u32(36 + samples * 2);
        bytes += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        bytes += "data";
        u32(samples * 2);
        bytes.append(samples * 2, '\0');
        WriteText(path, bytes);
    }

    // Declared before m_folder, whose initialiser asks it for the path.
    TempFolder m_root;
    std::filesystem::path m_folder = m_root.Path();
};
