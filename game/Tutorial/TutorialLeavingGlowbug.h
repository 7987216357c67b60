#pragma once
// The glowbug's farewell: made while the glowbug is leaving, it plays its farewell, is then pointed at,
// and the step ends when its yield is collected; made at any other time it does nothing until the game
// scene starts again.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialLeavingGlowbug : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    bool Begun() const { return _begun; }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet() const;
    void OnFarewellComplete();
    void OnGlowbugCollectYield(std::string glowbugID);

    bool _begun = false;
};

}  // namespace Glissom::Tutorial
