#include "engine/Random/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <random>

#include "engine/Logging/Log.h"

namespace eng {

void SecureRandom::fill(std::span<std::uint8_t> out) {
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t n = std::min<std::size_t>(out.size() - at, INT_MAX);
        if (RAND_bytes(out.data() + at, static_cast<int>(n)) != 1) break;
        at += n;
    }
    if (at == out.size()) return;
    // The library's generator failed (it should not, on Linux); the kernel's is the next best.
    logError("SecureRandom: the crypto library's generator failed; using the system device instead");
    std::random_device device;
    for (; at < out.size(); ++at) out[at] = static_cast<std::uint8_t>(device());
}

ByteSource SecureRandom::source() {
    return [](std::span<std::uint8_t> out) { fill(out); };
}

}  // namespace eng
