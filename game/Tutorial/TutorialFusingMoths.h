#pragma once
// Fusing two butterflies, once one can fuse and the start is granted: that butterfly pointed at, then the
// fuse and cancel buttons, until two butterflies have fused. A refused start waits for the next
// butterfly ready to fuse.
#include <string>
#include <utility>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialFusingMoths : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    bool Begun() const { return _begun; }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet();
    void TutorialStart();
    void OnEntityReadyToFuse(std::string butterflyID);
    void OnEntityStartMoveToFuse(std::string butterflyID);
    void OnEntityFused(std::pair<std::string, std::string> pair);

    bool _begun = false;
};

}  // namespace Glissom::Tutorial
