/*
 * Scans the mask row by row, collects each row's opaque runs as rectangles one pixel high, and
 * with them either stretches the band above or starts a new one.
 */
#include "desktop/runtime/mask_region.h"

#include <cstddef>

std::vector<MaskRect> OpaqueRects(const CharacterFrame& frame, const FrameRect& rect)
{
    std::vector<MaskRect> rects;
    std::size_t bandStart = 0;  // the first rectangle of the band above
    for (int y = 0; y < rect.height; ++y) {
        // Rows lie a full frame width apart in the mask even when the rectangle is narrower, so
        // rect must fit inside the frame.
        const std::uint8_t* mask = frame.Mask().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.FrameWidth());
        std::vector<MaskRect> row;
        for (int x = 0; x < rect.width;) {
            if (mask[x] != CharacterFrame::kMaskOpaque) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < rect.width && mask[x] == CharacterFrame::kMaskOpaque) ++x;
            row.push_back({start, y, x - start, 1});
        }
        // A row like the band above grows that band by one row.
        bool same = !row.empty() && rects.size() - bandStart == row.size() && rects[bandStart].y + rects[bandStart].height == y;
        for (std::size_t i = 0; same && i < row.size(); ++i)
            same = rects[bandStart + i].x == row[i].x && rects[bandStart + i].width == row[i].width;
        if (same) {
            for (std::size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
            continue;
        }
        // A blank row also moves this on and adds nothing, so equal rows on either side of a gap
        // stay separate bands.
        bandStart = rects.size();
        rects.insert(rects.end(), row.begin(), row.end());
    }
    return rects;
}
