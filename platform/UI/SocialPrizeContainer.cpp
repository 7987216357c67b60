/*
 * Builds one prize row as a small object tree and then fills it in. Build creates the parts and
 * stores a Ref to them; SetUp works through those Refs, so for a row made in code Build comes
 * first. The two helpers skip a Ref that resolves to null, so a row lacking one part still gets
 * the rest set up.
 */
#include "platform/UI/SocialPrizeContainer.h"

namespace VerrinGamePlatform::UI {

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* found = label.get()) found->text = text;
}

}  // namespace

SocialPrizeContainer& SocialPrizeContainer::Build(eng::SceneObject& parent) {
    eng::SceneObject& row = parent.createChild("SocialPrizeContainer");
    auto& container = row.addComponent<SocialPrizeContainer>();
    container._betweenPrize = row.createChild("BetweenPrize");
    container._checkBoxNormal = row.createChild("CheckBoxNormal");
    container._checkBoxMilestone = row.createChild("CheckBoxMilestone");
    container._checkMark = row.createChild("CheckMark");
    container._milestoneLabel = row.createChild("MilestoneLabel").addComponent<eng::RichLabel>();
    container._prizeLabel = row.createChild("PrizeLabel").addComponent<eng::RichLabel>();
    container._activityTextLabel = row.createChild("ActivityText").addComponent<eng::RichLabel>();
    return container;
}

void SocialPrizeContainer::SetUp(bool acheived, const std::string& activityText, bool isMilestone,
                                 const std::string& milestoneLabel, bool isLast) {
    Show(_betweenPrize, !isLast);
    Show(_checkBoxNormal, !isMilestone);
    Show(_checkBoxMilestone, isMilestone);
    Show(_checkMark, acheived);
    // Both labels get the same string, and all parts are written on each call, so a row set up
    // again for another level keeps nothing of the last one.
    SetText(_prizeLabel, milestoneLabel);
    SetText(_milestoneLabel, milestoneLabel);
    SetText(_activityTextLabel, activityText);
}

}  // namespace VerrinGamePlatform::UI
