#pragma once
// The garden event's harvest lesson: it begins when a plant ripens, points at the ripe plants of the
// garden page and ends at the harvest that leaves none ripe.
#include "game/Tutorial/TutorialEventNode.h"

namespace Glissom::Tutorial {

class TutorialEventHarvestingPlant : public TutorialEventNode {
public:
    static constexpr const char* RipeStageName = "Stage4";

    void OnPlantHarvested();

protected:
    std::vector<MessageIDs> StartEvents() const override { return {MessageIDs::OnPlantReady}; }
    void OnMenuReady(MenuMiniEventView& menu) override;
    void TutorialStart() override;
    void onDestroy() override;

private:
    bool _listening = false;
};

}  // namespace Glissom::Tutorial
