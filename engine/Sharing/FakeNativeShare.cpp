#include "engine/Sharing/FakeNativeShare.h"

#include <stdexcept>
#include <utility>

#include "engine/Runtime/Engine.h"

namespace eng {

FakeNativeShare& FakeNativeShare::current() {
    auto* fake = dynamic_cast<FakeNativeShare*>(&nativeShare());
    if (!fake) throw std::logic_error("The current native share is not a FakeNativeShare");
    return *fake;
}

bool FakeNativeShare::deliver(std::string_view name, const std::string& result) const {
    auto it = receivers_.find(name);
    if (it == receivers_.end()) return false;
    // A copy: the receiver may take itself off while it hears the result.
    const Receiver receiver = it->second;
    receiver(result);
    return true;
}

void FakeNativeShare::setReceiver(std::string_view name, Receiver receiver) {
    if (receiver) {
        calls_.push_back("setReceiver " + std::string(name));
        receivers_[std::string(name)] = std::move(receiver);
    } else {
        calls_.push_back("removeReceiver " + std::string(name));
        if (auto it = receivers_.find(name); it != receivers_.end()) receivers_.erase(it);
    }
}

void FakeNativeShare::shareImage(std::string_view receiverName, std::string_view filePath,
                                 std::string_view message) {
    calls_.push_back("shareImage " + std::string(receiverName) + " " + std::string(filePath) + " " +
                     std::string(message));
    // Reached through the engine's state at the hand-over, so a share outliving this fake reaches nothing.
    engine().post([name = std::string(receiverName), result = scripted_] {
        if (auto* fake = dynamic_cast<FakeNativeShare*>(&nativeShare())) fake->deliver(name, result);
    });
}

}  // namespace eng
