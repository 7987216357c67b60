#pragma once
// The newsletter sign-up the games page offers.
#include <functional>
#include <string>

namespace Quorrel::Shelf {

class IShelfAccount {
public:
    virtual ~IShelfAccount() = default;
    // Exactly one of the two callbacks runs, later.
    virtual void SubscribeToNewsletter(const std::string& email, std::function<void()> onSuccess,
                                       std::function<void()> onFailure) = 0;
};

}  // namespace Quorrel::Shelf
