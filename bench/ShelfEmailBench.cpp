// The games page's e-mail check on long input: a 10 KB address that matches and 10 KB texts that fail
// late (dots without an at sign, and an at sign at the very end).
// Goal: each under 1 ms.
#include <string>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "services/Shelf/WebViewSceneRoot.h"

namespace {

constexpr std::size_t Bytes = 10 * 1024;

std::string Input(int kind) {
    std::string text;
    switch (kind) {
        case 0:  // a valid address with a long local part
            while (text.size() + 12 < Bytes) text += "ab.";
            text += "c@garden.test";
            break;
        case 1:  // dotted words and no at sign
            while (text.size() < Bytes) text += "a.";
            break;
        default:  // a domain that fails only at its end
            text = "kim@";
            while (text.size() < Bytes) text += "g-";
            break;
    }
    return text;
}

void BM_EmailPattern(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    const std::string input = Input(static_cast<int>(state.range(0)));
    bool valid = false;
    for (auto _ : state) {
        valid = Quorrel::Shelf::WebViewSceneRoot::IsValidEmail(input);
        benchmark::DoNotOptimize(valid);
    }
    if (valid != (state.range(0) == 0)) state.SkipWithError("the pattern gave the wrong answer");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    bench::nanosecondsAtMost(state, 1'000'000);
}
BENCHMARK(BM_EmailPattern)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
