#pragma once
// The phone's native share code as the sharing extension sees it: a share of a local image asked of it,
// and the one result text it sends back for each share to a receiver named by the game (a component
// that registered under its object's name). The engine has one per instance (nativeShare()); being
// headless it posts nothing: its default is the recording FakeNativeShare. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class NativeShare {
public:
    using Receiver = std::function<void(const std::string& result)>;
    virtual ~NativeShare() = default;

    // Replaces the receiver of that name; none takes it off.
    virtual void setReceiver(std::string_view name, Receiver receiver) = 0;
    // Asks for the share; its result text goes later to the receiver named.
    virtual void shareImage(std::string_view receiverName, std::string_view filePath,
                            std::string_view message) = 0;
};

// The current engine's native share (a FakeNativeShare unless one was installed).
NativeShare& nativeShare();
void setNativeShare(std::unique_ptr<NativeShare> share);

}  // namespace eng
