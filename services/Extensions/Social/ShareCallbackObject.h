#pragma once
// The receiver of a share's result from native code: a component that registers with the engine's
// native share under its object's name and turns the one result text native code sends back into a typed
// result for the object of type T on whose behalf the share runs (set by Initialise). The text joins up
// to four fields with "-": the action name, the result word ("success" or "cancelled" in any case; any
// other word is a post error), a block "Reason:<reason>" and a block "Data:<data>". Any text parses,
// never throwing: a block not in its form reads "Invalid format", and five fields or more give a post
// error with nothing else set. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sharing/NativeShare.h"
#include "engine/Signals/Multicast.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "services/Extensions/Social/ShareResult.h"

namespace Quorrel::Extensions::Social {

namespace detail {
// The fields of a result text split on "-", empty ones kept.
std::vector<std::string> SplitShareFields(const std::string& text, char separator);
// Success for "success", Cancelled for "cancelled" (in any case), ServerPostError otherwise.
ShareResult ShareResultFromWord(const std::string& word);
}  // namespace detail

template <class T>
class ShareCallbackObject : public eng::Component {
public:
    // Takes the object, the action name, the result, the reason and the data.
    using OnResultReceivedHandler =
        eng::Delegate<const T&, const std::string&, ShareResult, const std::string&, const std::string&>;

    std::string ActionName;
    ShareResult Result = ShareResult::ServerPostError;
    std::string Reason;
    std::string Data;

    void Initialise(T object) { _object = std::move(object); }
    void ClearData() {
        ActionName.clear();
        Result = ShareResult::ServerPostError;
        Reason.clear();
        Data.clear();
    }
    void SubscribeOnResultReceived(const OnResultReceivedHandler& handler) { OnResultReceived.add(handler); }
    void UnsubscribeOnResultReceived(const OnResultReceivedHandler& handler) {
        OnResultReceived.remove(handler);
    }

    // The native side's entry.
    void OnResultCallback(const std::string& result) {
        ClearData();
        eng::logInfo("ShareCallbackObject received message \"" + result + "\"");
        if (!result.empty()) {
            const std::vector<std::string> fields = detail::SplitShareFields(result, '-');
            switch (fields.size()) {
                case 1:
                    ActionName = fields[0];
                    break;
                case 4:
                    Data = GetBlockData(fields[3], "Data");
                    [[fallthrough]];
                case 3:
                    Reason = GetBlockData(fields[2], "Reason");
                    [[fallthrough]];
                case 2:
                    Result = detail::ShareResultFromWord(fields[1]);
                    ActionName = fields[0];
                    break;
                default:
                    Result = ShareResult::ServerPostError;
                    break;
            }
        }
        eng::logInfo(eng::format(eng::Culture::invariant(),
                                 "ShareCallbackObject:\nActionName:{0}\nResult:{1}\nReason:{2}\nData:{3}",
                                 ActionName, ShareResultName(Result), Reason, Data));
        if (!OnResultReceived.empty()) OnResultReceived(_object, ActionName, Result, Reason, Data);
    }

    // The value of a "Name:value" block when its name is the expected one (in any case), else
    // "Invalid format".
    static std::string GetBlockData(const std::string& sourceString, const std::string& expectedBlock) {
        const std::vector<std::string> parts = detail::SplitShareFields(sourceString, ':');
        if (parts.size() != 2 || !eng::equalsOrdinalIgnoreCase(parts[0], expectedBlock))
            return "Invalid format";
        return parts[1];
    }

protected:
    void onCreate() override {
        eng::Ref<ShareCallbackObject> self = *this;
        eng::nativeShare().setReceiver(sceneObject().name(), [self](const std::string& result) {
            if (ShareCallbackObject* receiver = self.get()) receiver->OnResultCallback(result);
        });
    }
    void onDestroy() override { eng::nativeShare().setReceiver(sceneObject().name(), {}); }

private:
    eng::Multicast<const T&, const std::string&, ShareResult, const std::string&, const std::string&>
        OnResultReceived;
    T _object{};
};

}  // namespace Quorrel::Extensions::Social
