#pragma once
// Placing the three attraction flowers, 5.5 s after the step is made and once the incubator can summon:
// the three tutorial flowers given where the player holds none, the incubator's attract button held off
// until a region, a rarity and a size flower are placed, and while the step runs the flower menu offers
// only those three, hides its buy, fuse and sell buttons and points at one tab, flower or button at a
// time. Any egg summoned ends it and gives the menu back as it was. The delayed start runs on the shared
// runner through a handle, so it does nothing once the step is gone.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::UI {
class MenuFlowerPlacementView;
}
namespace Glissom::Entities {
class IncubatorEntity;
}

namespace Glissom::Tutorial {

class TutorialPlacingFlower : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    float DelaySecondsBeforeStart = 5.5f;
    // The region, rarity and size flower, in that order; together they must admit a species, or the
    // attract button would stay off: this garden's first region has no common medium species, so the
    // size flower is the small one.
    std::vector<std::string> FLOWERS_TO_PLACE{"set_1_100", "rarity_1_100", "size_1_100"};
    std::string FLOWER_MENU_NAME = "FLOWER_PLACEMENT";

    bool Begun() const { return _begun; }
    // The menu's one target now, as the tracing chose it; for the scripted player and tests.
    VerrinGamePlatform::Tutorials::GuidanceTargetNames TracedTarget() const { return _traced; }

    void RefreshFlowerMenuTracing();

protected:
    void onStart() override;

private:
    void DelayedStart();
    bool IsPrerequisiteMet();
    void TutorialStart();
    void GiveFlowers();
    bool FlowersWentIntoASummon() const;
    void RefreshState();
    void OnIncubatorReadyToSummon(std::string incubatorID);
    void OnMenuEnabled(std::string menuName);
    void OnMenuDisabled(std::string menuName);
    void OnEggSummoned(std::string eggID);
    void AddMenuTargets(VerrinGamePlatform::UI::MenuFlowerPlacementView& view);
    void MarkFlowerButton(const std::string& flowerID,
                          VerrinGamePlatform::Tutorials::GuidanceTargetNames name);
    eng::Routine MarkWhenShown(std::string flowerID, VerrinGamePlatform::Tutorials::GuidanceTargetNames name);
    void ResetFlowerPlacementPanel();
    VerrinGamePlatform::UI::MenuFlowerPlacementView* View() const;

    eng::Ref<Entities::IncubatorEntity> _incubatorEntity;
    eng::Ref<VerrinGamePlatform::UI::MenuFlowerPlacementView> _view;
    std::vector<eng::Connection> _clickListeners;
    eng::RoutineHandle _marking;
    VerrinGamePlatform::Tutorials::GuidanceTargetNames _traced =
        VerrinGamePlatform::Tutorials::GuidanceTargetNames::Foliage;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
