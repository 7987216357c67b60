// The scripted player's reading of the mini events' lessons, as a player follows the pointer: while the
// orders lesson runs, the order it leads to is the one served (the others are put away); while its start
// is due, the customer page waits for it.
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Tutorial/TutorialWispCustomerOrder.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace Glissom::Managers {

namespace {

constexpr const char* OrdersLessonStep = "WISP_TUT_ORDERS";

}  // namespace

int ScriptedPlayer::OrdersLessonOrder() {
    const auto* selector = eng::engine()
                               .sceneDirector()
                               .findFirstActiveComponent<VerrinGamePlatform::Tutorials::TutorialSelector>();
    const auto* lesson =
        selector != nullptr
            ? dynamic_cast<const Tutorial::TutorialWispCustomerOrder*>(selector->ActiveStep(OrdersLessonStep))
            : nullptr;
    if (lesson == nullptr || lesson->Ended()) return OrdersLessonNone;
    if (lesson->Begun()) return Tutorial::TutorialWispCustomerOrder::LessonOrder;
    return lesson->Scheduled() ? OrdersLessonPending : OrdersLessonNone;
}

}  // namespace Glissom::Managers
