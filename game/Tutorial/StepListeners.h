#pragma once
// The bus handlers a tutorial step has registered, removed together: by Clear (a step's end) and by the
// holder's end. A member of its step; the handlers are bound to the step by handle, so one fired after
// the step is gone is skipped. Main thread only.
#include <functional>
#include <utility>
#include <vector>

#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace Glissom::Tutorial {

class StepListeners {
public:
    StepListeners() = default;
    StepListeners(const StepListeners&) = delete;
    StepListeners& operator=(const StepListeners&) = delete;
    ~StepListeners() { Clear(); }

    template <class... T>
    void Listen(VerrinGamePlatform::Managers::MessageIDs id,
                const typename VerrinGamePlatform::Managers::MessagePost<T...>::Handler& handler,
                bool once = false) {
        using Bus = VerrinGamePlatform::Managers::MessagePost<T...>;
        Bus::Instance().Listen(id, handler, once);
        _unlisten.push_back([id, handler] { Bus::Instance().Unlisten(id, handler); });
    }
    void Clear() {
        auto unlisten = std::move(_unlisten);
        _unlisten.clear();
        for (auto& remove : unlisten) remove();
    }
    bool Any() const { return !_unlisten.empty(); }

private:
    std::vector<std::function<void()>> _unlisten;
};

}  // namespace Glissom::Tutorial
