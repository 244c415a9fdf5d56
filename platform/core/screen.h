#pragma once

namespace platform {

// The screen the program shows its windows on: its size in pixels and its
// colour depth in bits per pixel.
//   if (ProgramScreen().Width() <= 640 || ProgramScreen().Height() <= 480) ...
class Screen {
public:
    virtual ~Screen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int ColourDepth() const = 0;
};

// A screen of set values: what tests inject.
class FixedScreen final : public Screen {
public:
    FixedScreen(int width, int height, int colourDepth) : m_width(width), m_height(height), m_depth(colourDepth) {}
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int ColourDepth() const override { return m_depth; }

private:
    int m_width;
    int m_height;
    int m_depth;
};

// The screen the program asks about. Until the GUI installs its own it is a
// plain 1024 x 768 screen of 24 bits.
Screen& ProgramScreen();
void SetProgramScreen(Screen* screen);

}  // namespace platform
