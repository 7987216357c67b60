#pragma once
// The names guidance targets carry, in their fixed order. A target's registry key is its name's text
// (NameOf); the five mini-event plant spots are consecutive.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace VerrinGamePlatform::Tutorials {

enum class GuidanceTargetNames : std::int32_t {
    Foliage,
    ClearFoliageButton,
    Incubator,
    IncubatorButton,
    HatchingEgg,
    Caterpillar,
    MoveCaterpillarButton,
    CaterpillarLeaf,
    GrowSpot,
    Pupa,
    Moth,
    Pollen,
    PollenFlower,
    MakePollenButton,
    UpdatePollenFlowerButton,
    FuseMothButton,
    HurryEggButton,
    DecorSlot,
    DecorInventoryButton,
    GlowBug,
    FrogFood,
    Frog,
    OpenFlowerMenuButton,
    PlaceFlowerButton,
    FlowerMenuRegionTab,
    FlowerMenuRarityTab,
    FlowerMenuSizeTab,
    FlowerMenuPlaceButton,
    FlowerMenuCloseButton,
    ReginFlower,
    RarityFlower,
    SizeFlower,
    MothPollenRoutine,
    LayEggButton,
    HurryButton,
    ScoreExpansion,
    DecorSlotUnlockButton,
    DecorOpenMenuButton,
    DecorMenuItem,
    DecorMenuPlaceButton,
    DecorMenuCloseButton,
    MiniEventSeedPageButton,
    MiniEventGardenPageButton,
    MiniEventRewardPageButton,
    MiniEventClaimSeedPackButton,
    MiniEventUseSeedPackButton,
    MiniEventSeedBlock,
    MiniEventFertiliserButton,
    MiniEventRewardPath,
    MiniEventPlantSpot1,
    MiniEventPlantSpot2,
    MiniEventPlantSpot3,
    MiniEventPlantSpot4,
    MiniEventPlantSpot5,
    MiniEventEntity,
    MiniEventEntityStatusSeedsButton,
    MiniEventEntityStatusGardenButton,
    MiniEventEntityStatusRewardButton,
    CancelFuseButton,
    PickUpFlower,
    Wisp,
    WispStatusCaptureButton,
    WispStatusHCButton,
    WispStatusNetButton,
    WispRewardMenuOpen,
    WispStatusMenuOpen,
    WispRewardClaimButton,
    WispInfoButton,
    WispStatusPanelButton,
    WispOrderItemSlot,
    BuyFrogFoodSmall,
    BuyFrogFoodLarge,
};

inline constexpr std::size_t GuidanceTargetNameCount = 72;

// The name's text; empty for a value outside the list.
std::string_view NameOf(GuidanceTargetNames name);
// The name a text spells, if any.
std::optional<GuidanceTargetNames> GuidanceTargetNameFrom(std::string_view text);

}  // namespace VerrinGamePlatform::Tutorials
