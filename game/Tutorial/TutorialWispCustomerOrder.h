#pragma once
// The Customer event's order lesson. In a Capture event it is recorded done at once. In a Customer event,
// once the items held are worth the first milestone, it begins 1.5 s later: the customer page may open
// before the lesson is done, the wisp mother speaks, and at each later opening of the page every tier an
// order still asks for and the player lacks is given once (what the player holds is never given again).
// The pointer leads one item onto the middle order while the others are put away; the completed order
// (or a claimable reward) ends it and puts the page back as it was; the event's end cancels it.
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "game/Tutorial/StepListeners.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::UI {
class MiniEventCustomerPage;
}
namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}

namespace Glissom::Tutorial {

class TutorialWispCustomerOrder : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr float StartDelay = 1.5f;
    // The order the lesson is served into.
    static constexpr int LessonOrder = 1;

    bool Begun() const { return _begun; }
    // Its start is due (the items held reach the first milestone), not yet begun.
    bool Scheduled() const { return _scheduled && !_begun; }
    void TryStart();
    void TutorialStart();
    void OnCustomerCanvasOpened();
    void OnCustomerCanvasClosed();
    void EnsurePlayerHasSufficientOrderItems();
    void HandleOrderFinishedDragging();
    void HandleOrderComplete();
    void EndTutorial();
    void CancelTutorial();

protected:
    void onStart() override;
    void onDestroy() override { StopAll(); }

private:
    void RestoreOrders();
    void StopAll();

    eng::Ref<VerrinGamePlatform::UI::MiniEventCustomerPage> _customerPage;
    eng::Ref<VerrinGamePlatform::Entities::MiniEventEntity> _wispMother;
    bool _firstEnable = true;
    bool _scheduled = false;
    bool _begun = false;
    StepListeners _waiting, _listeners, _canvas;
    eng::Connection _orderCompleted, _orderRefreshed;
};

}  // namespace Glissom::Tutorial
