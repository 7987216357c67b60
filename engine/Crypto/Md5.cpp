/*
 * Hashes bytes either in one EVP_Digest call or piece by piece through an OpenSSL context owned by
 * Impl. Any number of update calls may come before finish, which takes the result and makes the
 * same context ready for the next message. A moved-from object has no Impl, so update and finish
 * make one when they find none.
 */
#include "engine/Crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/Crypto/Bytes.h"

namespace eng {

struct Md5::Impl {
    EVP_MD_CTX* ctx = nullptr;

    Impl() : ctx(EVP_MD_CTX_new()) {
        // Without a working digest every checksum would be wrong; that is a broken installation.
        if (!ctx || EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1) {
            // A constructor that throws gets no destructor call, so the context is freed here;
            // freeing null does nothing, which covers a failed allocation.
            EVP_MD_CTX_free(ctx);
            throw std::runtime_error("MD5 is not available from the crypto library");
        }
    }
    ~Impl() { EVP_MD_CTX_free(ctx); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
};

Md5::Md5() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the header, because unique_ptr can delete an Impl only where the type
// is complete.
Md5::~Md5() = default;
Md5::Md5(Md5&&) noexcept = default;
Md5& Md5::operator=(Md5&&) noexcept = default;

void Md5::update(std::span<const std::uint8_t> bytes) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    if (!bytes.empty()) EVP_DigestUpdate(impl_->ctx, bytes.data(), bytes.size());
}

void Md5::update(std::string_view text) {
    update(asBytes(text));
}

Md5::Digest Md5::finish() {
    if (!impl_) impl_ = std::make_unique<Impl>();
    Digest out{};
    unsigned int len = 0;
    EVP_DigestFinal_ex(impl_->ctx, out.data(), &len);
    // A finished context takes no more data until it is initialised again.
    EVP_DigestInit_ex(impl_->ctx, EVP_md5(), nullptr);
    return out;
}

std::string Md5::finishHex() {
    return toHex(finish());
}

Md5::Digest Md5::digest(std::span<const std::uint8_t> bytes) {
    Digest out{};
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    return out;
}

std::string Md5::toHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(digest.size() * 2, '0');
    for (std::size_t i = 0; i < digest.size(); ++i) {
        out[2 * i] = kDigits[digest[i] >> 4];
        out[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return out;
}

std::string Md5::hex(std::span<const std::uint8_t> bytes) {
    return toHex(digest(bytes));
}

std::string Md5::hex(std::string_view text) {
    return hex(asBytes(text));
}

}  // namespace eng
