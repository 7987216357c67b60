#pragma once
#include <cstdint>

namespace Quorrel::Groundwell::Utilities {

// How a held load handle is released: as a loaded asset, or as an object made from a template (which
// also destroys the object).
enum class AddressableReleaseType : std::int32_t { Asset = 0, Instance = 1 };

}  // namespace Quorrel::Groundwell::Utilities
