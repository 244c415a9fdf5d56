#pragma once

// Picture buttons: a rounded, raised key with a small glyph badge and its
// word, painted over the part of the dialog picture it covers, in three
// states: up, down (sunk by two pixels, its rim gone) and disabled (washed out).

#include <QColor>
#include <QImage>
#include <string>
#include <string_view>

#include "content/ui/ui_index.h"
#include "content/ui/ui_pictures.h"

// Lamp is no badge but a small round lamp, lit only on the pressed picture:
// the look of radio-like buttons, whose pressed one stays down.
enum class Glyph { Seed, Bowl, Sparkle, Bag, Plan, Gear, Door, Paw, House, Card, Gift, Cross, Folder, Menu, Cage, Lamp };

struct ButtonLook {
    QColor face;
    Glyph glyph;
    std::string_view word;
    // One of a radio-like group whose chosen button stays down for good: its
    // down picture is marked as the chosen one (a warm face, a ring and a lit
    // badge), since a sunk key alone is hard to tell from its neighbours.
    bool latches = false;
};

enum class ButtonState { Up, Down, Disabled };

// The button's picture for `state` at `place` of the dialog picture `under`.
QImage PaintButton(const QImage& under, UiRect place, const ButtonLook& look, ButtonState state);

// The button's three pictures, as the bitmap buttons load them: caption + "U",
// "D" and "X".
void AddButtonPictures(UiPictures& out, const std::string& caption, const QImage& under, UiRect place,
                       const ButtonLook& look);

// The glyph alone, centred at (cx, cy) in a box of `size`, in `ink`.
void PaintGlyph(QPainter& paint, Glyph glyph, double cx, double cy, double size, QColor ink);
