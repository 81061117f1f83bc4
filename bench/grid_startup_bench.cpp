// How long the main screen takes from its construction to its first page of covers (the
// whole start-up: settings, catalogue, album list, grid build, first fill, menus) over a
// library of 20 albums and one of 20,000, each album a folder with a generated cover. The
// figure that matters is the ratio 20,000 : 20 printed at the end; it should stay under 2.
// The runs over the two libraries take turns, so both meet the process in the same state.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "bench/startup_timing.h"

#include <cstdio>

namespace {

constexpr int runs = 15;

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    GeneratedLibrary small(world, QStringLiteral("small"), 20, 300);
    GeneratedLibrary large(world, QStringLiteral("large"), 20000, 300);

    const auto [smallMs, largeMs] = alternatingStartUps(small, large, 20, runs);
    std::printf("start-up to first grid, 1280x1024, median of %d runs each\n", runs);
    std::printf("    20 albums: %8.2f ms\n", smallMs);
    std::printf("20,000 albums: %8.2f ms\n", largeMs);
    std::printf("ratio 20,000 : 20 = %.2f (target under 2)\n", largeMs / smallMs);
    return 0;
}
