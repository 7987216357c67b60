#pragma once
// The garden event's first lesson: claim the free seed pack at the event's entity. It begins once a
// Garden event runs (at once, or when the event manager says one started) without asking for the start
// grant; the banner shows only while the garden event's status panel is open, and the step ends when the
// pack's reveal closes.
#include "engine/Signals/Connection.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialEventClaimingSeedPack : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* GardenStatusPanel = "EntityStatusMiniEventGarden";

    bool Begun() const { return _begun; }
    void TryTutorialStart(bool started);
    void HandleStatusOpened(std::string panelName);
    void HandleNoStatusOpen(std::string panelName);
    void OnFreeSeedPackClaimedHandle();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void Begin();
    void StopListening();

    eng::Connection _eventStarted;
    bool _begun = false;
    bool _listeningOpen = false;
    bool _listeningClosed = false;
    bool _listeningClaim = false;
};

}  // namespace Glissom::Tutorial
