#pragma once
// The headless native share: posts nothing and records every call in order ("setReceiver Name",
// "removeReceiver Name", "shareImage Name path message"). Each share answers its receiver with the
// scripted result text (by default "share-CANCELLED") at the next frame's hand-over; a test may also
// send a result as native code would (deliver). Owned by the engine's state (nativeShare()) or by a test.
// Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sharing/NativeShare.h"

namespace eng {

class FakeNativeShare : public NativeShare {
public:
    // The current engine's share as this fake; throws std::logic_error when another is installed.
    static FakeNativeShare& current();

    // ---- Scripting ----
    void setScriptedResult(std::string result) { scripted_ = std::move(result); }
    // Sends the text to the named receiver now; whether one heard it.
    bool deliver(std::string_view name, const std::string& result) const;
    bool hasReceiver(std::string_view name) const { return receivers_.find(name) != receivers_.end(); }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }

    // ---- NativeShare ----
    void setReceiver(std::string_view name, Receiver receiver) override;
    void shareImage(std::string_view receiverName, std::string_view filePath,
                    std::string_view message) override;

private:
    std::map<std::string, Receiver, std::less<>> receivers_;
    std::string scripted_ = "share-CANCELLED";
    std::vector<std::string> calls_;
};

}  // namespace eng
