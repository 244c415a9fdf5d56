#pragma once

#include <cstdint>

namespace platform {

// The classic 15-bit linear congruential generator: the same seed gives the
// same sequence on every machine. The C library's rand is never used.
class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(std::uint32_t seed = 1) : m_next(seed) {}

    void Seed(std::uint32_t seed) { m_next = seed; }
    // 0..kMax.
    int Next()
    {
        m_next = m_next * 1103515245u + 12345u;
        return static_cast<int>((m_next / 65536u) % 32768u);
    }

private:
    std::uint32_t m_next;
};

// The program's one generator, and the two calls the game's code makes.
Random& ProgramRandom();
inline int Rand() { return ProgramRandom().Next(); }
inline void SeedRand(std::uint32_t seed) { ProgramRandom().Seed(seed); }

}  // namespace platform
