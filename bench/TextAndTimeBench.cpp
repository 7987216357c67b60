// Case mapping, ignore-case comparison and collation on ICU, and local-time conversions on the system's
// time-zone database. No goal of their own: they show what the ASCII fast paths save and what a
// conversion costs, so that a change that loses either shows up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Text/Culture.h"
#include "engine/Text/Strings.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeZone.h"

namespace {

// Keys as tables and save files hold them, in ASCII and with letters beyond Latin-1.
const std::string kAscii = "Butterfly_Species_PaintedLady_Remarkable_042";
const std::string kAsciiOther = "BUTTERFLY_SPECIES_PAINTEDLADY_REMARKABLE_042";
const std::string kWide = "\u0532\u0561\u0580\u0565\u0582_\u01C5emo_\u0180_Papillon_\u00C9t\u00E9_042";
const std::string kWideOther = "\u0562\u0531\u0550\u0535\u0552_\u01C6EMO_\u0243_PAPILLON_\u00E9T\u00C9_042";

void OrdinalIgnoreCaseAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::equalsOrdinalIgnoreCase(kAscii, kAsciiOther));
}
BENCHMARK(OrdinalIgnoreCaseAscii);

void OrdinalIgnoreCaseBeyondLatin1(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::equalsOrdinalIgnoreCase(kWide, kWideOther));
}
BENCHMARK(OrdinalIgnoreCaseBeyondLatin1);

void ToUpperAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::toUpperInvariant(kAscii));
}
BENCHMARK(ToUpperAscii);

void ToUpperBeyondLatin1(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::toUpperInvariant(kWide));
}
BENCHMARK(ToUpperBeyondLatin1);

void InvariantCollation(benchmark::State& state) {
    const eng::Culture& culture = eng::Culture::invariant();
    for (auto _ : state) benchmark::DoNotOptimize(culture.compare(kWide, kWideOther));
}
BENCHMARK(InvariantCollation);

void LocalTimeFromUtc(benchmark::State& state) {
    const eng::TimeZone london = eng::TimeZone::FindSystemTimeZoneById("Europe/London");
    eng::DateTime utc(2026, 10, 25, 0, 30, 0, eng::DateTimeKind::Utc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(london.ConvertFromUtc(utc));
        utc = utc.AddMinutes(7);
    }
}
BENCHMARK(LocalTimeFromUtc);

void UtcFromLocalTime(benchmark::State& state) {
    const eng::TimeZone london = eng::TimeZone::FindSystemTimeZoneById("Europe/London");
    eng::DateTime local(2026, 10, 25, 0, 30, 0, eng::DateTimeKind::Local);
    for (auto _ : state) {
        benchmark::DoNotOptimize(london.ConvertToUtc(local));
        local = local.AddMinutes(7);
    }
}
BENCHMARK(UtcFromLocalTime);

}  // namespace
