#pragma once
#include <cstdint>

namespace Quorrel::Groundwell::Utilities {

// When an AsyncOperationLifetimeHandler releases its handle.
enum class AsyncOperationHandleLifetime : std::int32_t { OnDestroy = 0, OnDisable = 1, Manual = 2 };

}  // namespace Quorrel::Groundwell::Utilities
