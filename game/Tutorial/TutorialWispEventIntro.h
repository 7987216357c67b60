#pragma once
// The wisp event's introduction: once a wisp event runs and its stand is ready, the wisp mother speaks
// and emotes, the camera goes to her (unless the event began in this run), her next burst is scripted and
// the next four captures of every rarity are made to succeed. Her next birth ends the step; the event's
// end cancels it.
#include "engine/Signals/Connection.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialWispEventIntro : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr int Rarities = 5;
    static const std::vector<int>& ScriptedBurst();
    static const std::vector<std::int32_t>& ScriptedCaptures();

    bool Begun() const { return _begun; }
    void TryStart();
    void OnMiniEventEnded();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void StopListening();

    eng::Connection _motherBirth;
    bool _begun = false;
    bool _listeningReady = false;
    bool _listeningEnd = false;
};

}  // namespace Glissom::Tutorial
