#pragma once
// Unpredictable bytes from the operating system's generator, for ids and keys. ByteSource is the shape
// in which classes that need such bytes take them, so a test can hand in a scripted source instead.
// Safe from any thread.
#include <cstdint>
#include <functional>
#include <span>

namespace eng {

using ByteSource = std::function<void(std::span<std::uint8_t> out)>;

class SecureRandom {
public:
    static void fill(std::span<std::uint8_t> out);
    // A ByteSource that calls fill.
    static ByteSource source();
};

}  // namespace eng
