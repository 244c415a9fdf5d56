/*
 * Packs a triangle soup into a compressed file and restores it. Writing flattens the soup to
 * little-endian bytes, deflates them and puts a magic and the unpacked size in front. Reading goes
 * the other way: it checks magic and size, inflates, then parses through a bounds-checked reader
 * that tests each count against the bytes left before allocating. Serialise and Deserialise must
 * agree field for field, since the bytes carry no tags.
 */
#include "tools/triangle_soup.h"

#include <zlib.h>

#include <cstring>
#include <optional>

#include "platform/core/files.h"

namespace {

constexpr char kMagic[8] = {'C', 'Z', 'S', 'O', 'U', 'P', '1', '\0'};
// Far above any frame of ours; a larger size in a header is damage.
constexpr std::uint32_t kMaxUnpackedBytes = 64u << 20;
constexpr int kMaxSide = 32768;

// Lowest byte first, whatever the host's byte order: 320 is 0x140 and goes out as 40 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// Little-endian reads that fail, and stay failed, past the end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(Byte()) << shift;
        return v;
    }
    std::uint16_t U16() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    // Asked before a resize, so a damaged count cannot trigger a huge allocation. The product is
    // taken in 64 bits, and m_at never passes the size, so the subtraction cannot wrap.
    bool HasRoomFor(std::uint64_t count, std::uint64_t bytesEach) const {
        return !m_failed && count * bytesEach <= m_bytes.size() - m_at;
    }
    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    // Past the end this yields zeros, so callers may read several fields and test for failure once
    // afterwards.
    std::uint8_t Byte() {
        if (m_at >= m_bytes.size()) {
            m_failed = true;
            return 0;
        }
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }
    const std::string& m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

std::string Serialise(const TriangleSoup& soup) {
    std::string out;
    PutU32(out, static_cast<std::uint32_t>(soup.width));
    PutU32(out, static_cast<std::uint32_t>(soup.height));
    PutU16(out, soup.key);
    PutU32(out, static_cast<std::uint32_t>(soup.textures.size()));
    for (const SoupTexture& texture : soup.textures) {
        PutU32(out, static_cast<std::uint32_t>(texture.width));
        PutU32(out, static_cast<std::uint32_t>(texture.height));
        // No texel count is written; the reader derives it as width times height, so texels must
        // hold exactly that many.
        for (const std::uint16_t texel : texture.texels) PutU16(out, texel);
    }
    PutU32(out, static_cast<std::uint32_t>(soup.triangles.size()));
    for (const SoupTriangle& triangle : soup.triangles) {
        PutU16(out, triangle.texture);
        // Negative coordinates travel as their 16-bit pattern: -1 is stored as 0xFFFF and cast
        // back on reading.
        for (const std::int16_t c : triangle.xy) PutU16(out, static_cast<std::uint16_t>(c));
        for (const std::int16_t c : triangle.uv) PutU16(out, static_cast<std::uint16_t>(c));
    }
    return out;
}

bool Deserialise(const std::string& bytes, TriangleSoup& soup) {
    Reader in(bytes);
    soup.width = static_cast<int>(in.U32());
    soup.height = static_cast<int>(in.U32());
    soup.key = in.U16();
    // A stored side of 0x80000000 or more turns negative in the cast to int, which the tests
    // against zero catch.
    if (in.Failed() || soup.width <= 0 || soup.height <= 0 || soup.width > kMaxSide || soup.height > kMaxSide) {
        return false;
    }
    const std::uint32_t textureCount = in.U32();
    // 8 is the least a texture takes, its two sides; its texels are checked once those are known.
    if (!in.HasRoomFor(textureCount, 8)) return false;
    soup.textures.resize(textureCount);
    for (SoupTexture& texture : soup.textures) {
        const std::uint32_t width = in.U32();
        const std::uint32_t height = in.U32();
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
            !in.HasRoomFor(static_cast<std::uint64_t>(width) * height, 2)) {
            return false;
        }
        texture.width = static_cast<int>(width);
        texture.height = static_cast<int>(height);
        texture.texels.resize(static_cast<std::size_t>(width) * height);
        for (std::uint16_t& texel : texture.texels) texel = in.U16();
    }
    const std::uint32_t triangleCount = in.U32();
    // 26 bytes each: 2 for the texture index, 12 for xy and 12 for uv.
    if (!in.HasRoomFor(triangleCount, 26)) return false;
    soup.triangles.resize(triangleCount);
    for (SoupTriangle& triangle : soup.triangles) {
        triangle.texture = in.U16();
        if (triangle.texture >= textureCount) return false;
        for (std::int16_t& c : triangle.xy) c = static_cast<std::int16_t>(in.U16());
        for (std::int16_t& c : triangle.uv) c = static_cast<std::int16_t>(in.U16());
    }
    // Leftover bytes are rejected too, as a sign that the layout did not match.
    return !in.Failed() && in.AtEnd();
}

}  // namespace

bool WriteSoup(const std::string& path, const TriangleSoup& soup, std::string& error) {
    const std::string raw = Serialise(soup);
    // Goes into compress2 as the room available and comes back as the bytes used, hence the second
    // resize that trims the file.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string file(kMagic, sizeof kMagic);
    PutU32(file, static_cast<std::uint32_t>(raw.size()));
    const std::size_t header = file.size();
    file.resize(header + packedSize);
    if (compress2(reinterpret_cast<Bytef*>(file.data() + header), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = "compression failed";
        return false;
    }
    file.resize(header + packedSize);
    if (!platform::Files::WriteFileAtomic(path, file)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool ReadSoup(const std::string& path, TriangleSoup& soup, std::string& error) {
    soup = TriangleSoup{};
    const std::optional<std::string> file = platform::Files::ReadFile(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    const std::size_t header = sizeof kMagic + 4;
    if (file->size() < header || std::memcmp(file->data(), kMagic, sizeof kMagic) != 0) {
        error = path + " is not a triangle soup";
        return false;
    }
    std::uint32_t rawSize = 0;
    for (int i = 0; i < 4; ++i) {
        // The step through uint8_t prevents sign extension: where char is signed, a byte of 0x80
        // would otherwise set all the higher bits.
        rawSize |= static_cast<std::uint32_t>(static_cast<std::uint8_t>((*file)[sizeof kMagic + i])) << (8 * i);
    }
    if (rawSize > kMaxUnpackedBytes) {
        error = path + " is damaged";
        return false;
    }
    std::string raw(rawSize, '\0');
    uLongf unpacked = rawSize;
    const bool inflated = uncompress(reinterpret_cast<Bytef*>(raw.data()), &unpacked,
                                     reinterpret_cast<const Bytef*>(file->data() + header),
                                     static_cast<uLong>(file->size() - header)) == Z_OK;
    // A stream that inflates to less than the header promised still returns Z_OK, so the length is
    // compared as well.
    if (!inflated || unpacked != rawSize || !Deserialise(raw, soup)) {
        // Deserialise fills the soup in place and may stop halfway, so the partial result is
        // dropped.
        soup = TriangleSoup{};
        error = path + " is damaged";
        return false;
    }
    return true;
}
