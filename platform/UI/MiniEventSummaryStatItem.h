#pragma once
// One statistic of the end-of-event summary: a harvest count by rarity ("x" and the count), the
// milestones reached, or one of the event's reward species or its decoration with its picture and
// whether it was obtained (in full colour with its shadow, else dark). An item of no known type logs a
// warning and shows nothing, leaving the others be. Its pictures load as its own task. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
struct MiniEventEndData;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventSummaryStatItem : public eng::Component {
public:
    enum class StatItemTypeEnum : std::int32_t {
        Undefined = 0,
        Common = 1,
        Uncommon = 2,
        Rare = 3,
        Epic = 4,
        Legendary = 5,
        Milestones = 6,
        Species1 = 7,
        Species2 = 8,
        ExtraReward = 9,
    };
    static constexpr const char* InvalidTypeMessage =
        "Warning, invalid Mini event summary panel Stat item type. ";

    StatItemTypeEnum _statItemType = StatItemTypeEnum::Undefined;
    eng::Ref<eng::Image> _iconImage, _iconShadow;
    eng::Ref<eng::RichLabel> _quantityLabel;
    eng::Ref<eng::Image> _acquiredImageBacking;
    eng::Ref<eng::SceneObject> _acquiredImage, _notAcquiredImage;
    eng::Color ACTIVE_COLOR{1, 1, 1, 1};
    eng::Color COLOR_UNACHIEVED{0, 0, 0, 140.0f / 255.0f};

    void Init(Sprites::AssetLoader* assetLoader) { _assetLoader = assetLoader; }
    // Started without waiting; its failure is logged.
    void SetupStatItem(const Managers::MiniEventEndData& miniEventEndData);
    void SetItemIconSprite(std::shared_ptr<eng::Sprite> sprite, bool achieved);
    // With the prefix: "x" and the quantity.
    void SetItemQuantityLabel(int quantity, bool prefix);
    void SetAchievedImage(bool achieved);

    // Builds an item of the type under parent, with every element.
    static MiniEventSummaryStatItem& Build(eng::SceneObject& parent, StatItemTypeEnum type);

private:
    eng::Task<> SetUp(Managers::MiniEventEndData record);
    eng::Task<> ShowReward(std::string speciesID, bool achieved);

    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
