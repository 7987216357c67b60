#pragma once
// Hatching the first egg: once the incubator is occupied, the banner until the egg hatches, then 3 s more.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialHatchingEgg : public VerrinGamePlatform::Tutorials::TutorialNode {
protected:
    void onStart() override;

private:
    void Begin();
    void OnEggHatched(std::string eggID);
    bool _hatched = false;
};

}  // namespace Glissom::Tutorial
