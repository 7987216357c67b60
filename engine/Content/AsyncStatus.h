#pragma once

namespace eng {

// The state of a load operation: None while it runs (or for an invalid handle).
enum class AsyncStatus { None = 0, Succeeded = 1, Failed = 2 };

}  // namespace eng
