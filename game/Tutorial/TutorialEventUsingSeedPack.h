#pragma once
// The garden event's lesson of opening a basic seed pack: while it runs the rules' tutorial flag makes
// the pack yield exactly five seeds; the step ends at the pack's opening. It needs no menu handling.
#include "game/Tutorial/TutorialEventNode.h"

namespace Glissom::Tutorial {

class TutorialEventUsingSeedPack : public TutorialEventNode {
public:
    void OnSeedPackOpened();

protected:
    std::vector<MessageIDs> StartEvents() const override { return {MessageIDs::OnSeedPackAObtained}; }
    bool UsesMenu() const override { return false; }
    void TutorialStart() override;
    void onDestroy() override;

private:
    bool _listening = false;
};

}  // namespace Glissom::Tutorial
