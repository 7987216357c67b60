#pragma once
// The upgrade step: once two pollen flowers stand (or an opened expansion gives two pollen-flower slots)
// and the start is granted, the next pollen-flower upgrade is free, the flowers of one expansion room end
// their running shifts and are pointed at, and the pollen menu's shift buttons take no presses until the
// upgrade. Its bus listeners are bound on the step and removed when it ends.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialUpgradingFlower : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* POLLEN_MENU_NAME = "POLLEN";
    int FlowerRoomIndex = 5;

    bool Begun() const { return _begun; }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    bool IsPrerequisiteMet();
    void OnExpansionOpened(std::string roomID);
    void TutorialStart();
    void OnMenuEnabled(std::string menuName);
    void OnPollenFlowerUpgraded(std::string flowerID);
    void SetShiftButtons(bool interactable);
    void StopListening();

    bool _begun = false;
};

}  // namespace Glissom::Tutorial
