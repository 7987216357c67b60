#pragma once
// The daily deals' header with the count-down to their refresh: "{0}m" below an hour, else "{0}h{1}m",
// stepped every REFRESH_GAP_SECONDS from the time the catalogue gave when the count-down started (read
// again once the stored time has gone below 0; the shown time never below 0). It counts while enabled:
// enabling starts it, disabling stops it, and StartCountDown restarts it. Its routine is its own.
#include <cstdint>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace eng {
class RichLabel;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class ShopManager;
}

namespace VerrinGamePlatform::UI {

class ShopDailyDealBanner : public eng::Component {
public:
    class Factory : public eng::Factory<ShopDailyDealBanner> {};
    static constexpr const char* TemplateName = "ShopDailyDealBanner";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::RichLabel> CountingDownLabel;
    int REFRESH_GAP_SECONDS = 5;

    using Inject = eng::Deps<eng::Optional<Managers::ShopManager>>;
    void Init(Managers::ShopManager* shopManager);

    // Stops a running count-down, reads the time left and counts down from it.
    void StartCountDown();
    void StopCountDown();
    bool CountingDown() const { return _countingDown.valid() && _running; }
    std::int32_t NextRefreshTimeLeft() const { return _nextRefreshTimeLeft; }
    // The count-down's text for a number of seconds.
    static std::string CountDownText(std::int32_t seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine CountDown();
    std::int32_t ReadTimeLeft() const;

    Managers::ShopManager* _shopManager = nullptr;
    std::int32_t _nextRefreshTimeLeft = 0;
    eng::RoutineHandle _countingDown;
    bool _running = false;
};

}  // namespace VerrinGamePlatform::UI
