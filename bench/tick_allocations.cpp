// Heap allocations and file reads of the sample cage's ticks: after a warm-up
// in which every action has had its chance to play, counts what each tick
// allocates and reads, and prints the totals, the worst tick and the time per
// tick. A counting operator new stands in for the heap; /proc/self/io counts
// the bytes read through system calls.
//
//   tick_allocations [--warmup T] [--ticks T] [--seed S]
//
// Reads the game folder beside the build's bench folder (../Cozumo), or the
// one COZUMO_GAME_DIR names.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_game_folder.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "tools/tool_support.h"

namespace {

std::atomic<long> g_allocations{0};
std::atomic<long> g_allocatedBytes{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_allocatedBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Bytes this process has read through read-like system calls: files, and
// nothing else in this program.
long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int warmup = 60000, ticks = 20000, seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        int* target = arg == "--warmup" ? &warmup : arg == "--ticks" ? &ticks : arg == "--seed" ? &seed : nullptr;
        if (target == nullptr || !ParseCount(argv[i + 1], 0, *target)) {
            std::fprintf(stderr, "usage: tick_allocations [--warmup T] [--ticks T] [--seed S]\n");
            return 2;
        }
    }
    platform::GamePath::SetProgramFolder(BenchGameFolder());
    PrintedMessages messages("tick_allocations");
    platform::SetProgramMessages(&messages);
    platform::SeedRand(static_cast<unsigned>(seed));
    g_bSe = false;
    g_bBgm = false;
    g_nSpeed = 2;
    if (!LoadCageWorldTables()) {
        std::fprintf(stderr, "tick_allocations: the game folder's tables cannot be read\n");
        return 1;
    }
    SampleCage cage;
    CRoom& room = cage.Room();
    if (!room.Create()) {
        std::fprintf(stderr, "tick_allocations: the cage's scene cannot be loaded\n");
        return 1;
    }
    for (int t = 0; t < warmup; ++t) {
        room.Step();
    }

    long allocations = 0, bytes = 0, worst = 0, ticksAllocating = 0;
    const long readBefore = BytesRead();
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < ticks; ++t) {
        const long before = g_allocations.load();
        const long bytesBefore = g_allocatedBytes.load();
        room.Step();
        const long made = g_allocations.load() - before;
        allocations += made;
        bytes += g_allocatedBytes.load() - bytesBefore;
        worst = std::max(worst, made);
        ticksAllocating += made != 0;
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const long readAfter = BytesRead();
    std::printf("%d ticks after %d of warm-up\n", ticks, warmup);
    std::printf("allocations per tick  %.3f (%ld in all, %ld ticks allocating, at most %ld in one tick)\n",
                static_cast<double>(allocations) / ticks, allocations, ticksAllocating, worst);
    std::printf("bytes allocated per tick  %.1f\n", static_cast<double>(bytes) / ticks);
    std::printf("bytes read per tick  %.1f\n", static_cast<double>(readAfter - readBefore) / ticks);
    std::printf("time per tick  %.1f us (mean, wall clock)\n", elapsed.count() / ticks);
    platform::SetProgramMessages(nullptr);
    return 0;
}
