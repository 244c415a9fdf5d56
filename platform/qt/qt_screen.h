#pragma once

#include "platform/core/screen.h"

namespace platform {

// The primary screen as Qt sees it now (0 x 0, depth 0, when there is none).
//   QtScreen screen;  SetProgramScreen(&screen);   // at start, after the QApplication
class QtScreen final : public Screen {
public:
    int Width() const override;
    int Height() const override;
    int ColourDepth() const override;
};

}  // namespace platform
