#pragma once
// Finds or loads the age-gate scene (additively, once, however many callers ask while it loads) and
// drives its one AgeGateResultView. A plain object made by the login flow host with the scene's name;
// the view is held by handle, and the controller's tasks are bound to its own lifetime, so a load still
// waiting when it goes ends there. Main thread only.
#include <functional>
#include <string>

#include "Gatewise/Core/Privacy/IAgeGateResultScreen.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Scene;
}

namespace Quorrel::AgeGating {
class AgeGateResult;
class AgeGateResultView;
}  // namespace Quorrel::AgeGating

namespace Quorrel::Gatewise::AgeGating {

class AgeGateUIController : public ::Gatewise::IAgeGateResultScreen {
public:
    explicit AgeGateUIController(std::string sceneName);
    ~AgeGateUIController() override;
    AgeGateUIController(const AgeGateUIController&) = delete;
    AgeGateUIController& operator=(const AgeGateUIController&) = delete;

    // The result is copied; onRetry is called at most once, from the retry button.
    eng::Task<> ShowAsync(const Quorrel::AgeGating::AgeGateResult& result, std::function<void()> onRetry,
                          eng::CancelToken cancellationToken) override;
    eng::Task<> ShowAsync(const Quorrel::AgeGating::AgeGateResult& result, std::function<void()> onRetry) {
        return ShowAsync(result, std::move(onRetry), eng::CancelToken());
    }
    void Hide() override;
    eng::Task<> UnloadAsync(eng::CancelToken cancellationToken) override;
    eng::Task<> UnloadAsync() { return UnloadAsync(eng::CancelToken()); }

private:
    eng::Task<eng::Ref<Quorrel::AgeGating::AgeGateResultView>> GetOrLoadViewAsync(eng::CancelToken token);
    eng::Task<> ShowRoutine(Quorrel::AgeGating::AgeGateResult result, std::function<void()> onRetry,
                            eng::CancelToken token);
    eng::Task<> UnloadRoutine(eng::CancelToken token);
    static Quorrel::AgeGating::AgeGateResultView* FindView(const eng::Scene* scene);

    std::string _sceneName;
    eng::Ref<Quorrel::AgeGating::AgeGateResultView> _resultView;
    bool _isLoading = false;
    eng::CancelSource _lifetime;
};

}  // namespace Quorrel::Gatewise::AgeGating
