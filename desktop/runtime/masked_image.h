#pragma once

// A picture prepared for laying over the character: 16-bit pixels and a mask
// byte per pixel (255 where the picture has the key colour).

#include <cstdint>
#include <vector>

struct BmpImage;

class CMaskedImage {
public:
    // Borrows the picture (null allowed); true when it is non-null.
    bool SetImage(const BmpImage* image);
    // key: 0x00BBGGRR. False without a picture.
    bool Convert(std::uint32_t key);

    const BmpImage* Image() const { return m_pImage; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    std::uint16_t PixelAt(int x, int y) const { return m_pixels[Index(x, y)]; }
    std::uint8_t MaskAt(int x, int y) const { return m_mask[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x);
    }

    const BmpImage* m_pImage = nullptr;
    std::vector<std::uint8_t> m_mask;
    std::vector<std::uint16_t> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

inline constexpr std::uint32_t kTipKeyWhite = 0xFFFFFF;
