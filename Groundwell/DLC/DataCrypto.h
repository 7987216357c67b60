#pragma once
// The few crypto steps downloaded data files need: Base64, AES-128-CBC with PKCS#7 padding, MD5 as
// lower-case hex. Internal to the foundation; OpenSSL stays inside the .cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Groundwell::DLC::detail {

// Standard alphabet with '=' padding; ASCII white space is skipped. False on any other invalid input.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Key and IV are 16 bytes each. False on a wrong size, a cipher text that is not whole blocks, or bad
// padding (a wrong key shows up as that).
bool Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out);
bool Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out);

std::string Md5Hex(std::span<const std::uint8_t> bytes);

}  // namespace Quorrel::Groundwell::DLC::detail
