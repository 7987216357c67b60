#pragma once
#include <stdexcept>

namespace eng {

// How cancellation surfaces from an awaited task or wait.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace eng
