#pragma once
// The shift step: the pollen flower and its menu's shift button are pointed at until a shift starts.
// While the pollen menu is open only its first shift can be chosen, the list does not scroll and the
// upgrade button is hidden; the shift started through the menu then lasts the tutorial's short wait.
// Its bus listeners are bound on the step and removed when it ends.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialShiftingFlower : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* POLLEN_MENU_NAME = "POLLEN";
    static constexpr float UpgradeButtonBackSeconds = 1.0f;

    // The pollen flowers found when the step began.
    std::vector<eng::Ref<VerrinGamePlatform::Entities::GameEntity>> entities;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void OnMenuEnabled(std::string menuName);
    void OnPollenFlowerShiftStarted(std::string flowerID);
    void SetUpUpgradeButton(bool show);
    void LockMenuItems(bool unlocked);
};

}  // namespace Glissom::Tutorial
