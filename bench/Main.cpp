#include "bench/Main.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace bench {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

bool AfterBenchmarks(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
    return true;
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& cleanUp : bench::CleanUps()) cleanUp();
    return 0;
}
