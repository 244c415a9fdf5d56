/*
 * Composes the character's picture in memory and works out where it belongs on the screen.
 * SetScale fixes the sizes and must come before Build, because a frame of size 0 yields nothing.
 * Build joins the bounds of the body and the tips into one box, draws the body with that box's
 * corner at the picture's first pixel, then goes row by row to make the mask and lay the tips over
 * it. Picture and mask are reused between ticks, so only the returned width and height hold
 * current pixels.
 */
#include "desktop/runtime/character_frame.h"

#include <algorithm>
#include <cmath>

#include "desktop/runtime/masked_image.h"
#include "engine/model.h"
#include "engine/texture.h"
#include "engine/transform.h"

namespace {

constexpr float kFieldOfView = 1.7453293f;  // 100 degrees
constexpr int kDepthBuckets = 5000;
constexpr float kNearDepth = 1000.0f;
constexpr float kFarDepth = 6000.0f;

// A default Box is empty and counts as nothing in a union; otherwise its zeros would stretch the
// result to the origin.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Include(const Box& other)
    {
        if (other.IsEmpty()) return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Tip positions include the frame offset, while the body's bounds do not. Subtracting it here puts
// both in the same coordinates, and Build adds it back to the final rectangle.
Box TipBox(const PlacedTip& tip, int offsetX, int offsetY)
{
    if (!tip.image) return {};
    const int left = tip.x - offsetX, top = tip.y - offsetY;
    return {left, top, left + tip.image->Width(), top + tip.image->Height()};
}

}  // namespace

CharacterFrame::CharacterFrame()
{
    m_camera.SetLocal(LookAt({0.0f, 600.0f, 3000.0f}, {0.0f, 600.0f, 0.0f}, 0.0f));
    m_camera.SetFov(kFieldOfView);
    m_list.SetDepthBuckets(kDepthBuckets, kNearDepth, kFarDepth);
    m_rasterizer.SetMode(CRasterizer::kMode16);
}

void CharacterFrame::SetScale(double scale, int headerValue)
{
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) return;
    m_camera.SetScreenWidth(static_cast<unsigned>(std::trunc(700.0 * scale)));
    // The width is rounded up to a multiple of 4: a scale of 0.33 gives 105, then 108. The height
    // is only truncated.
    m_nFrameWidth = (static_cast<int>(std::trunc(320.0 * scale)) + 3) / 4 * 4;
    m_nFrameHeight = static_cast<int>(std::trunc(200.0 * scale));
    m_nOffsetX = 0;
    m_nOffsetY = static_cast<int>(std::trunc(scale * headerValue));
}

bool CharacterFrame::EnsureBuffers()
{
    if (m_picture.Width() == m_nFrameWidth && m_picture.Height() == m_nFrameHeight) return true;
    // Cleared before the attempt, so a failed Create leaves no mask of the old size behind.
    m_mask.clear();
    if (!m_picture.Create(m_nFrameWidth, m_nFrameHeight, kKeyColour)) return false;
    m_mask.assign(static_cast<std::size_t>(m_nFrameWidth) * static_cast<std::size_t>(m_nFrameHeight),
                  kMaskTransparent);
    return true;
}

FrameRect CharacterFrame::Build(CModel* body, const CTexture* texture, const PlacedTip& eventTip,
                                const PlacedTip& permanentTip, double x, double y)
{
    if (!EnsureBuffers()) return {};
    m_list.Clear();
    m_list.ResetBounds();
    Box r;
    // Without a texture there is nothing to show of the body yet.
    if (body && texture && texture->m_pPixels) {
        m_list.AddModel(*body, m_camera, texture);
        int left = 0, top = 0, right = 0, bottom = 0;
        // The list's bounds name the last pixel, Box the one after it, hence the + 1.
        if (m_list.GetBounds(left, top, right, bottom)) r = {left, top, right + 1, bottom + 1};
    }
    r.Include(TipBox(eventTip, m_nOffsetX, m_nOffsetY));
    r.Include(TipBox(permanentTip, m_nOffsetX, m_nOffsetY));
    if (r.IsEmpty()) return {};

    // A box larger than the frame loses its right and bottom parts; its left and top corner stays.
    const int cw = std::min(r.right - r.left, m_nFrameWidth);
    const int ch = std::min(r.bottom - r.top, m_nFrameHeight);
    for (int row = 0; row < ch; ++row) std::fill_n(m_picture.Row(row), cw, kKeyColour);
    m_rasterizer.SetTarget(m_picture.Pixels(), m_nFrameWidth, r.left, r.top);
    m_rasterizer.SetClip(r.top, r.top + ch, r.left, r.left + cw);
    m_list.Draw(m_rasterizer);

    for (int row = 0; row < ch; ++row) {
        std::uint16_t* pixels = m_picture.Row(row);
        std::uint8_t* mask = m_mask.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nFrameWidth);
        for (int col = 0; col < cw; ++col) {
            // From here on 0 in the picture means no body at this pixel, which the tips below rely
            // on. This must finish for the row before they are laid.
            if (pixels[col] == kKeyColour) {
                pixels[col] = 0;
                mask[col] = kMaskTransparent;
            } else {
                mask[col] = kMaskOpaque;
            }
        }
        // The event tip first, then the permanent tip over everything.
        for (const PlacedTip* tip : {&eventTip, &permanentTip}) {
            if (!tip->image) continue;
            // With r.top 50, a tip at y 80 and an offset of 20, the tip starts at 60, so picture
            // row 10 is its row 0.
            const int tipRow = row + r.top - (tip->y - m_nOffsetY);
            if (tipRow < 0 || tipRow >= tip->image->Height()) continue;
            const int tipLeft = tip->x - m_nOffsetX - r.left;
            // The permanent tip is told apart by address, and its inFront is ignored.
            const bool overAll = tip == &permanentTip || tip->inFront;
            const int from = std::max(0, tipLeft), to = std::min(cw, tipLeft + tip->image->Width());
            for (int col = from; col < to; ++col) {
                const std::uint16_t tipPixel = tip->image->PixelAt(col - tipLeft, tipRow);
                // A tip behind the body fills only pixels that are still 0. The mask is opened
                // separately by the tip's own mask, so a tip pixel of colour 0 can still be shown.
                if (tipPixel != 0 && (overAll || pixels[col] == 0)) pixels[col] = tipPixel;
                if (tip->image->MaskAt(col - tipLeft, tipRow) == 0) mask[col] = kMaskOpaque;
            }
        }
    }
    // Truncation goes towards zero, so an x of -3.7 counts as -3.
    return {r.left + static_cast<int>(std::trunc(x)) + m_nOffsetX, r.top + static_cast<int>(std::trunc(y)) + m_nOffsetY,
            cw, ch};
}
