#pragma once
// One row of the social prize track: the level's reward text, its label, a check mark once reached, a
// milestone box every fifth level and the connector to the next row (none after the last).
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class SocialPrizeContainer : public eng::Component {
public:
    // A row with its parts under the parent, as the menu's layout holds it.
    static SocialPrizeContainer& Build(eng::SceneObject& parent);

    void SetUp(bool acheived, const std::string& activityText, bool isMilestone,
               const std::string& milestoneLabel, bool isLast);

    eng::Ref<eng::SceneObject> _betweenPrize;
    eng::Ref<eng::SceneObject> _checkBoxNormal;
    eng::Ref<eng::SceneObject> _checkBoxMilestone;
    eng::Ref<eng::RichLabel> _milestoneLabel;
    eng::Ref<eng::RichLabel> _prizeLabel;
    eng::Ref<eng::SceneObject> _checkMark;
    eng::Ref<eng::RichLabel> _activityTextLabel;
};

}  // namespace VerrinGamePlatform::UI
