#include "bench/Main.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Objects/SlabPool.h"

namespace bench {
namespace {

bool smoke = false;

// Per thread, so counting costs a plain add: a benchmark reads the count of its own thread.
thread_local long allocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

bool Smoke() {
    return smoke;
}

long AllocationCount() {
    // The engine's pool serves its objects without the heap: its slots count as allocations too.
    return allocations + eng::SlabPool::threadAllocations();
}

bool AfterBenchmarks(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
    return true;
}

}  // namespace bench

void* operator new(std::size_t size) {
    if (void* p = bench::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = bench::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return bench::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return bench::Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    // Our own flag goes before the library reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--smoke") {
            bench::smoke = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& cleanUp : bench::CleanUps()) cleanUp();
    return 0;
}
