#pragma once
// A stored data file that cannot be deciphered: too short, invalid Base64, wrong key or padding.
#include <stdexcept>
#include <string>

namespace Quorrel::Groundwell::DLC {

class DecryptionException : public std::runtime_error {
public:
    explicit DecryptionException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Quorrel::Groundwell::DLC
