#pragma once
// The garden event's planting lesson: it begins while a spot is empty and a seed is owned, points from
// the rightmost owned seed to the rightmost empty spot on the garden page, and ends once all five spots
// are planted or no seed is left, showing the fertiliser button again.
#include "game/Tutorial/TutorialEventNode.h"

namespace Glissom::Tutorial {

class TutorialEventPlantingSeed : public TutorialEventNode {
public:
    static constexpr int PlantSpotCount = 5;

    void RefreshState();
    void SetTasksAccordingtoPage();

protected:
    std::vector<MessageIDs> StartEvents() const override {
        return {MessageIDs::OnPlantHarvested, MessageIDs::OnSeedPackOpend};
    }
    bool ExtraPrerequisitsMet() const override;
    void OnMenuReady(MenuMiniEventView& menu) override;
    void onDestroy() override;

private:
    void StopListening();
    bool AllPlantedOrNoSeed() const;

    bool _listening = false;
};

}  // namespace Glissom::Tutorial
