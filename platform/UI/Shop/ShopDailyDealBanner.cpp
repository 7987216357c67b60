/*
 * Runs a repeating routine that writes the remaining time into a label and then lowers its stored
 * copy by the gap it waited. The shop manager is asked when the count-down starts and again after
 * the stored time has passed below zero, not on each step. Enabling and disabling the component
 * drive the start and stop.
 */
#include "platform/UI/Shop/ShopDailyDealBanner.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Managers/ShopManager.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

void ShopDailyDealBanner::BuildTemplate(eng::SceneObject& object) {
    eng::UiRect* rect = object.getComponent<eng::UiRect>();
    if (rect == nullptr) rect = &object.addComponent<eng::UiRect>();
    rect->setSizeDelta({ShopFixedPanel::PanelWidth, ShopFixedPanel::PanelHeight});
    auto& banner = object.addComponent<ShopDailyDealBanner>();
    banner.CountingDownLabel = eng::UiBuilder::makeRect(object, "CountingDown", {0.8f, 0.5f}, {300.0f, 80.0f})
                                   .addComponent<eng::RichLabel>();
}

void ShopDailyDealBanner::Init(Managers::ShopManager* shopManager) {
    _shopManager = shopManager;
}

// Without a shop manager the time left is 0, so the label reads "0m".
std::int32_t ShopDailyDealBanner::ReadTimeLeft() const {
    return _shopManager != nullptr ? _shopManager->GetDailyItemsRefreshTimeLeft() : 0;
}

std::string ShopDailyDealBanner::CountDownText(std::int32_t seconds) {
    // Leftover seconds are dropped: 3599 gives "59m", 3600 gives "1h0m" and 7384 gives "2h3m".
    const std::int32_t shown = std::max(seconds, 0);
    if (shown < 3600) return std::to_string(shown / 60) + "m";
    return std::to_string(shown / 3600) + "h" + std::to_string(shown % 3600 / 60) + "m";
}

void ShopDailyDealBanner::StartCountDown() {
    // Stopping first keeps a second routine from lowering the same stored time.
    StopCountDown();
    _nextRefreshTimeLeft = ReadTimeLeft();
    // An inactive banner counts once it is enabled.
    if (!sceneObject().activeInHierarchy() || !enabled()) return;
    _running = true;
    _countingDown = startRoutine(CountDown());
}

void ShopDailyDealBanner::StopCountDown() {
    if (_countingDown.valid()) stopRoutine(_countingDown);
    _countingDown = {};
    _running = false;
}

eng::Routine ShopDailyDealBanner::CountDown() {
    for (;;) {
        // With a gap of 5, a start at 12 shows 12, 7 and 2, then reaches -3 and is read again. A
        // stored 0 is still shown for one gap.
        if (_nextRefreshTimeLeft < 0) _nextRefreshTimeLeft = ReadTimeLeft();
        if (eng::RichLabel* label = CountingDownLabel.get())
            label->text = CountDownText(_nextRefreshTimeLeft);
        // The gap is copied before the wait, so the time subtracted equals the time waited even if
        // the field changes meanwhile.
        const int gap = REFRESH_GAP_SECONDS;
        co_yield eng::WaitForSeconds{static_cast<float>(gap)};
        _nextRefreshTimeLeft -= gap;
    }
}

void ShopDailyDealBanner::onEnable() {
    StartCountDown();
}

void ShopDailyDealBanner::onDisable() {
    StopCountDown();
}

}  // namespace VerrinGamePlatform::UI
