// The download path's check of one data file: Base64-decode the stored text, decrypt it and take the MD5
// of the plain bytes. Goal: 300 MB/s of stored text or better, all three steps together.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Goal.h"
#include "engine/Crypto/Aes128Cbc.h"
#include "engine/Crypto/Base64.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Crypto/Md5.h"

namespace {

// Taken as raw characters, not as hex digits: AES-128 needs a key of exactly 16 bytes and CBC an
// IV of one 16-byte block, so neither string may change length.
const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// About 1 MB of JSON-like text, enciphered and encoded as a stored file holds it.
struct Sample {
    std::string plain;
    std::string encoded;

    Sample() {
        // The size is tested before each append, so the text ends less than one record past 1 MiB.
        // Each ID carries the length so far, which keeps records distinct: the first, species_0,
        // takes 67 characters, so species_67 and species_135 follow.
        while (plain.size() < 1024 * 1024) {
            plain += "{\"ID\":\"species_" + std::to_string(plain.size()) +
                     "\",\"Rarity\":3,\"Name\":\"Painted lady\",\"Weight\":0.125},";
        }
        auto sealed = eng::Aes128Cbc::encrypt(eng::asBytes(kKey), eng::asBytes(kIv), eng::asBytes(plain));
        encoded = eng::Base64::encode(sealed.bytes);
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so the encryption
// and encoding are not measured.
const Sample& sample() {
    static const Sample s;
    return s;
}

void DecodeDecryptMd5(benchmark::State& state) {
    const Sample& s = sample();
    std::vector<std::uint8_t> cipher;
    for (auto _ : state) {
        if (!eng::Base64::decodeInto(s.encoded, cipher)) state.SkipWithError("decode failed");
        auto plain = eng::Aes128Cbc::decrypt(eng::asBytes(kKey), eng::asBytes(kIv), cipher);
        if (!plain) state.SkipWithError("decrypt failed");
        std::string digest = eng::Md5::hex(plain.bytes);
        benchmark::DoNotOptimize(digest);
    }
    // Counts Base64 characters, four for every three cipher bytes, so 300 MB/s here is about 225
    // MB/s of deciphered text.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.encoded.size()));
    bench::bytesPerSecondAtLeast(state, 300e6);
}
BENCHMARK(DecodeDecryptMd5)->Unit(benchmark::kMicrosecond);

void Base64Decode(benchmark::State& state) {
    const Sample& s = sample();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Base64::decodeInto(s.encoded, out));
        // Only the return value goes through DoNotOptimize; this makes the compiler treat the
        // decoded bytes as used too.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.encoded.size()));
}
BENCHMARK(Base64Decode)->Unit(benchmark::kMicrosecond);

void Aes128CbcDecrypt(benchmark::State& state) {
    const Sample& s = sample();
    // Decoded once ahead of the loop, so only decryption is timed, and the rate is over cipher
    // bytes, not Base64 text.
    const auto cipher = *eng::Base64::decode(s.encoded);
    for (auto _ : state) {
        auto plain = eng::Aes128Cbc::decrypt(eng::asBytes(kKey), eng::asBytes(kIv), cipher);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(Aes128CbcDecrypt)->Unit(benchmark::kMicrosecond);

void Md5Hex(benchmark::State& state) {
    const Sample& s = sample();
    for (auto _ : state) {
        std::string digest = eng::Md5::hex(s.plain);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain.size()));
}
BENCHMARK(Md5Hex)->Unit(benchmark::kMicrosecond);

}  // namespace
