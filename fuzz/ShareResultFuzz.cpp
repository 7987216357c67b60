// The native share result through its receiver: any text parses without throwing; five fields or more
// give a post error with nothing else set; the result is one of the three a text can give, and the
// action name is the text before its first "-".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Extensions/Social/ShareCallbackObject.h"

using Quorrel::Extensions::Social::ShareCallbackObject;
using Quorrel::Extensions::Social::ShareResult;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    static ShareCallbackObject<int>& receiver =
        engine.createObject("ShareReceiver").addComponent<ShareCallbackObject<int>>();
    const std::string raw(reinterpret_cast<const char*>(data), size);
    int heard = 0;
    const ShareCallbackObject<int>::OnResultReceivedHandler handler(
        [&heard](const int&, const std::string&, ShareResult, const std::string&, const std::string&) {
            ++heard;
        });
    receiver.SubscribeOnResultReceived(handler);
    receiver.OnResultCallback(raw);
    receiver.UnsubscribeOnResultReceived(handler);
    FUZZ_CHECK(heard == 1);

    const auto fields = static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '-')) + 1;
    FUZZ_CHECK(receiver.Result == ShareResult::Success || receiver.Result == ShareResult::Cancelled ||
               receiver.Result == ShareResult::ServerPostError);
    if (fields >= 5) {
        FUZZ_CHECK(receiver.Result == ShareResult::ServerPostError);
        FUZZ_CHECK(receiver.ActionName.empty() && receiver.Reason.empty() && receiver.Data.empty());
    } else {
        FUZZ_CHECK(receiver.ActionName == raw.substr(0, raw.find('-')));
        if (fields < 3) FUZZ_CHECK(receiver.Reason.empty());
        if (fields < 4) FUZZ_CHECK(receiver.Data.empty());
        if (fields >= 3)
            FUZZ_CHECK(raw.find(receiver.Reason) != std::string::npos || receiver.Reason == "Invalid format");
    }
    return 0;
}
