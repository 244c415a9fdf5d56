/*
 * Keeps width times height pixels in one vector; Create empties the picture first and sets the
 * sizes only once the memory is there.
 */
#include "platform/core/picture16.h"

#include <algorithm>
#include <new>

namespace platform {

bool Picture16::Create(int width, int height, std::uint16_t fill)
{
    Release();
    if (width <= 0 || height <= 0) {
        return false;
    }
    try {
        m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

void Picture16::Release()
{
    // The swap gives the memory back, which clear() would not.
    std::vector<std::uint16_t>().swap(m_pixels);
    m_nWidth = 0;
    m_nHeight = 0;
}

void Picture16::Fill(std::uint16_t value)
{
    std::fill(m_pixels.begin(), m_pixels.end(), value);
}

}  // namespace platform
