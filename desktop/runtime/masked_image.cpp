/*
 * Turns a borrowed picture into 16-bit pixels and a key mask; SetImage only stores the pointer, so
 * Convert must follow it before the pixels match the picture.
 */
#include "desktop/runtime/masked_image.h"

#include "desktop/runtime/bmp_image.h"

bool CMaskedImage::SetImage(const BmpImage* image)
{
    m_pImage = image;
    return image != nullptr;
}

bool CMaskedImage::Convert(std::uint32_t key)
{
    if (!m_pImage) return false;
    m_nWidth = m_pImage->width;
    m_nHeight = m_pImage->height;
    const std::size_t count = static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight);
    m_pixels.assign(count, 0);
    m_mask.assign(count, 0);
    // The key is given as a COLORREF (red in the low byte).
    const std::uint32_t keyRgb = (key & 0xFF) << 16 | (key & 0xFF00) | (key >> 16 & 0xFF);
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const std::uint32_t rgb = m_pImage->ColourAt(x, y);
            const std::size_t i = Index(x, y);
            // Compared at full depth: with a white key, 0xFEFEFE is not masked although it reduces
            // to the same 16-bit value.
            if (rgb == keyRgb) {
                m_mask[i] = 255;
                continue;
            }
            // Keeps the top five bits of each colour: 0xFF8000 becomes 31, 16, 0, stored as
            // 0x7E00.
            m_pixels[i] = static_cast<std::uint16_t>((rgb >> 19 & 0x1F) << 10 | (rgb >> 11 & 0x1F) << 5 | (rgb >> 3 & 0x1F));
        }
    }
    return true;
}
