/*
 * Converts between target names and their texts through one table laid out in the enum's order.
 * NameOf indexes the table directly, while GuidanceTargetNameFrom searches it and turns the
 * position back into a name, so both depend on that order.
 */
#include "platform/Tutorials/GuidanceTargetNames.h"

namespace VerrinGamePlatform::Tutorials {

namespace {

// An entry's position is its enum value: Foliage is 0 and Incubator is 2. A new name goes at the
// same place in the enum and here, with GuidanceTargetNameCount raised by one.
constexpr std::array<std::string_view, GuidanceTargetNameCount> Names = {
    "Foliage",
    "ClearFoliageButton",
    "Incubator",
    "IncubatorButton",
    "HatchingEgg",
    "Caterpillar",
    "MoveCaterpillarButton",
    "CaterpillarLeaf",
    "GrowSpot",
    "Pupa",
    "Moth",
    "Pollen",
    "PollenFlower",
    "MakePollenButton",
    "UpdatePollenFlowerButton",
    "FuseMothButton",
    "HurryEggButton",
    "DecorSlot",
    "DecorInventoryButton",
    "GlowBug",
    "FrogFood",
    "Frog",
    "OpenFlowerMenuButton",
    "PlaceFlowerButton",
    "FlowerMenuRegionTab",
    "FlowerMenuRarityTab",
    "FlowerMenuSizeTab",
    "FlowerMenuPlaceButton",
    "FlowerMenuCloseButton",
    "ReginFlower",
    "RarityFlower",
    "SizeFlower",
    "MothPollenRoutine",
    "LayEggButton",
    "HurryButton",
    "ScoreExpansion",
    "DecorSlotUnlockButton",
    "DecorOpenMenuButton",
    "DecorMenuItem",
    "DecorMenuPlaceButton",
    "DecorMenuCloseButton",
    "MiniEventSeedPageButton",
    "MiniEventGardenPageButton",
    "MiniEventRewardPageButton",
    "MiniEventClaimSeedPackButton",
    "MiniEventUseSeedPackButton",
    "MiniEventSeedBlock",
    "MiniEventFertiliserButton",
    "MiniEventRewardPath",
    "MiniEventPlantSpot1",
    "MiniEventPlantSpot2",
    "MiniEventPlantSpot3",
    "MiniEventPlantSpot4",
    "MiniEventPlantSpot5",
    "MiniEventEntity",
    "MiniEventEntityStatusSeedsButton",
    "MiniEventEntityStatusGardenButton",
    "MiniEventEntityStatusRewardButton",
    "CancelFuseButton",
    "PickUpFlower",
    "Wisp",
    "WispStatusCaptureButton",
    "WispStatusHCButton",
    "WispStatusNetButton",
    "WispRewardMenuOpen",
    "WispStatusMenuOpen",
    "WispRewardClaimButton",
    "WispInfoButton",
    "WispStatusPanelButton",
    "WispOrderItemSlot",
    "BuyFrogFoodSmall",
    "BuyFrogFoodLarge",
};

// A missing text would leave the last element empty and fail here; one too many does not compile.
// Only the end is compared, so the order in between has to be kept by hand.
static_assert(Names.back() == "BuyFrogFoodLarge" &&
              static_cast<std::size_t>(GuidanceTargetNames::BuyFrogFoodLarge) + 1 == GuidanceTargetNameCount);

}  // namespace

std::string_view NameOf(GuidanceTargetNames name) {
    const auto index = static_cast<std::size_t>(name);
    return index < Names.size() ? Names[index] : std::string_view{};
}

// Matches the whole text, case included: "Frog" gives Frog and never FrogFood, and "frog" gives
// nothing.
std::optional<GuidanceTargetNames> GuidanceTargetNameFrom(std::string_view text) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == text) return static_cast<GuidanceTargetNames>(i);
    return std::nullopt;
}

}  // namespace VerrinGamePlatform::Tutorials
