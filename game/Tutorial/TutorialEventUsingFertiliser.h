#pragma once
// The garden event's fertiliser lesson: it begins while a plant grows, gives one fertiliser when the
// player holds none (once: the grant is recorded in the save, so a step run again after a kill gives
// nothing twice), points at the garden page's use button and ends at the first use.
#include "game/Tutorial/TutorialEventNode.h"

namespace Glissom::Tutorial {

class TutorialEventUsingFertiliser : public TutorialEventNode {
public:
    void OnFertiliserUsed();

protected:
    std::vector<MessageIDs> StartEvents() const override {
        return {MessageIDs::OnSeedPlanted, MessageIDs::OnFertiliserObtained};
    }
    bool ExtraPrerequisitsMet() const override;
    void OnMenuReady(MenuMiniEventView& menu) override;
    void TutorialStart() override;
    void onDestroy() override;

private:
    bool _listening = false;
};

}  // namespace Glissom::Tutorial
