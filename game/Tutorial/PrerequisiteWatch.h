#pragma once
// What a waiting tutorial step listens to until its prerequisite holds: manager events and bus messages,
// each with the delay the step begins after once a re-test succeeds. Every trigger calls the one re-test
// the step gives; Stop removes them all (as the first successful re-test does, so the step begins once),
// and so does the watch's end. A member of its step, which it never outlives; the step's re-test holds
// the step by handle. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Signals/Connection.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Managers {
class CreatureManager;
class ExpansionManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace Gatewise {
class CoroutineManager;
}

namespace Glissom::Tutorial {

class PrerequisiteWatch {
public:
    // The step's re-test, given the trigger's delay.
    using Retest = std::function<void(float delaySeconds)>;
    static constexpr float AtOnce = -1.0f;

    PrerequisiteWatch() = default;
    PrerequisiteWatch(const PrerequisiteWatch&) = delete;
    PrerequisiteWatch& operator=(const PrerequisiteWatch&) = delete;
    ~PrerequisiteWatch() {
        Stop();
        _cell.reset();
    }

    void SetRetest(Retest retest) { _retest = std::move(retest); }
    void Score(VerrinGamePlatform::Managers::PlayerInventory* inventory, float delaySeconds);
    void Creatures(VerrinGamePlatform::Managers::CreatureManager* creatures, float delaySeconds);
    void ExpansionCleared(VerrinGamePlatform::Managers::ExpansionManager* expansions, float delaySeconds);
    // A bus message of that payload.
    template <class... T>
    void Message(VerrinGamePlatform::Managers::MessageIDs id, float delaySeconds) {
        using Bus = VerrinGamePlatform::Managers::MessagePost<T...>;
        // Reaches the watch through its lifetime cell: a snapshot taken by a broadcast running while the
        // watch goes calls nothing.
        typename Bus::Handler handler(
            [cell = std::weak_ptr<PrerequisiteWatch*>(_cell), delaySeconds](const T&...) {
                if (auto held = cell.lock()) (*held)->Fire(delaySeconds);
            });
        Bus::Instance().Listen(id, handler);
        _unlisten.push_back([id, handler] { Bus::Instance().Unlisten(id, handler); });
    }
    void Stop();
    // The begin after a re-test: at once for a delay below 0 (AtOnce), else on the shared runner (or at once
    // without one). The action holds its step by handle.
    static void RunAfter(Gatewise::CoroutineManager* runner, float delaySeconds,
                         std::function<void()> action);
    bool Watching() const { return !_unlisten.empty() || !_connections.empty(); }

private:
    void Fire(float delaySeconds) {
        if (_retest) _retest(delaySeconds);
    }

    Retest _retest;
    std::shared_ptr<PrerequisiteWatch*> _cell = std::make_shared<PrerequisiteWatch*>(this);
    std::vector<eng::Connection> _connections;
    std::vector<std::function<void()>> _unlisten;
};

}  // namespace Glissom::Tutorial
