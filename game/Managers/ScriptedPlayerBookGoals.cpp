// The collection book's goals in a scripted run: before the book closes, the first goal in the goals
// chapter whose notice has slid in and whose reward waits has its page opened and its claim button
// pressed, as a person would; the log tells what was claimed and whether it was paid. Once a run.
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerGoal.h"
#include "platform/UI/Book/SectionGoals.h"

namespace Glissom::Managers {

bool ScriptedPlayer::PlayBookGoals(VerrinGamePlatform::UI::MenuBookTemplateView& book) {
    using VerrinGamePlatform::Enumerations::GoalStatuses;
    using VerrinGamePlatform::Enumerations::PediaBookSection;
    if (_bookGoalsDone) return false;
    auto* section =
        dynamic_cast<VerrinGamePlatform::UI::SectionGoals*>(book.GetSection(PediaBookSection::Goals));
    VerrinGamePlatform::Managers::GoalsManager* goals = section != nullptr ? section->Goals() : nullptr;
    if (goals == nullptr) {
        _bookGoalsDone = true;
        return false;
    }
    if (_bookClaimGoal.empty()) {
        for (const auto& goal : section->GoalsCache())
            if (goals->GetGoalStatus(goal.id) == GoalStatuses::CompletedUnclaimed) {
                _bookClaimGoal = goal.id;
                break;
            }
        if (_bookClaimGoal.empty()) {
            Say("Book: no announced goal waits to be claimed");
            _bookGoalsDone = true;
            return false;
        }
        book.OpenSection(PediaBookSection::Goals, section->GetPageNumberForID(_bookClaimGoal));
        Say("Book: the goals page of " + _bookClaimGoal);
        return true;
    }
    for (const auto& ref : section->Rows()) {
        VerrinGamePlatform::UI::PageContainerGoal* row = ref.get();
        if (row == nullptr || row->Goal() == nullptr || row->Goal()->id != _bookClaimGoal) continue;
        eng::Button* claim = row->ClaimButton.get();
        if (claim == nullptr || !claim->sceneObject().activeInHierarchy()) break;
        const std::string goalID = _bookClaimGoal;
        const std::string reward = row->Goal()->reward;
        claim->invoke();
        _changed = true;
        Say("Book: claimed the goal " + goalID + " (" + reward + "): " +
            (goals->GetGoalStatus(goalID) == GoalStatuses::Claimed ? "recorded and paid" : "refused"));
        _bookGoalsDone = true;
        SaveProgress();
        return false;
    }
    return true;
}

}  // namespace Glissom::Managers
