#pragma once

// The game's own hamster, posed and drawn through the engine as the cage draws
// it, made into a soft-edged cut-out to paint into an illustration.
//
//   HamsterArtist artist(gameDir);             // reads the e1 coat of the game folder
//   Sprite mum = artist.Draw(NursingPose(), 0.30, Eyes::Closed);
//   Paste(picture, mum, 120, 80);

#include <memory>
#include <string>
#include <vector>

#include "content/kit/bmp_writer.h"
#include "content/kit/motion_author.h"

class CTexture;

// An RGB picture with coverage: alpha 0 outside, 1 fully covered.
struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colour;
    std::vector<double> alpha;

    const Rgb& ColourAt(int x, int y) const { return colour[static_cast<size_t>(y * width + x)]; }
    double AlphaAt(int x, int y) const { return alpha[static_cast<size_t>(y * width + x)]; }
};

// Blends the sprite over the picture with its top-left corner at (left, top),
// mirrored left to right when asked.
void Paste(RgbPicture& picture, const Sprite& sprite, int left, int top, bool mirror = false);

enum class Eyes { Open, Closed };

class HamsterArtist {
public:
    // Reads GAME_DIR/3d/hamster/<coat>.qd; e1 is the coat the scenes are
    // painted in. Throws std::runtime_error when the coat cannot be read.
    explicit HamsterArtist(const std::string& gameDir, const std::string& coat = kPaintedCoat);
    static constexpr const char* kPaintedCoat = "e1";
    ~HamsterArtist();
    HamsterArtist(const HamsterArtist&) = delete;
    HamsterArtist& operator=(const HamsterArtist&) = delete;

    // The hamster in `pose`, seen by the cage's camera at `pixelsPerUnit`,
    // cropped to what it covers.
    Sprite Draw(const Pose& pose, double pixelsPerUnit, Eyes eyes) const;

private:
    const CTexture& ClosedEyes() const;

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
