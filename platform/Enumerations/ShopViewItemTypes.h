/*
 * Fixes a 32-bit number for each shop entry kind and pairs it with its text for the engine's JSON
 * enum names. The enumerator and its row in the names table must be changed together, because
 * nothing here checks one against the other. Sources that only pass the enum around can use the
 * opaque declaration in Fwd.h, whose underlying type has to match this one.
 */
#pragma once
// The kinds of shop entries; the shop's pack-id patterns and the configuration's shop view formats are keyed
// by it.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class ShopViewItemTypes : std::int32_t {
    // Zero is this bound, not Unknown, so a value-initialised ShopViewItemTypes does not read as
    // Unknown (33).
    TagFetchPackDataMin = 0,
    ValuePack = 1,
    MiniEvent = 2,
    Event = 3,
    Limited = 4,
    HardCoin = 5,
    DailyDeal = 6,
    Basic = 7,
    BumbleBee = 8,
    CarpenterBee = 9,
    Decor = 10,
    BeetleBank = 11,
    SpecialPack = 12,
    Bee = 13,
    AdToken = 14,
    GlowBug = 15,
    LimitedTimeOffer = 16,
    PremDecor = 17,
    HCShop = 18,
    // ValuePack to HCShop, 1 to 18, lie strictly between the two bounds, while Snail (20) and the
    // later members lie above them, so a new member's number decides which side of a range
    // comparison it falls on.
    TagFetchPackDataMax = 19,
    Snail = 20,
    ExtraPopulation = 21,
    HC2SC = 22,
    HardCoinBanner = 23,
    DailyDealBanner = 24,
    HCShopButton = 25,
    HCShopBuffBanner = 26,
    HCShopFlyBanner = 27,
    HCShopSetItemBanner = 28,
    HCShopSizeItemBanner = 29,
    HCShopRarityItemBanner = 30,
    HCShopStorageItemBanner = 31,
    AdTokenBanner = 32,
    Unknown = 33,
};

}  // namespace VerrinGamePlatform::Enumerations

// Written after the enum's namespace is closed, since a specialisation must stand in a namespace
// that encloses the primary template.
template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::ShopViewItemTypes> {
    using E = VerrinGamePlatform::Enumerations::ShopViewItemTypes;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::TagFetchPackDataMin, "TagFetchPackDataMin"},
        {E::ValuePack, "ValuePack"},
        {E::MiniEvent, "MiniEvent"},
        {E::Event, "Event"},
        {E::Limited, "Limited"},
        {E::HardCoin, "HardCoin"},
        {E::DailyDeal, "DailyDeal"},
        {E::Basic, "Basic"},
        {E::BumbleBee, "BumbleBee"},
        {E::CarpenterBee, "CarpenterBee"},
        {E::Decor, "Decor"},
        {E::BeetleBank, "BeetleBank"},
        {E::SpecialPack, "SpecialPack"},
        {E::Bee, "Bee"},
        {E::AdToken, "AdToken"},
        {E::GlowBug, "GlowBug"},
        {E::LimitedTimeOffer, "LimitedTimeOffer"},
        {E::PremDecor, "PremDecor"},
        {E::HCShop, "HCShop"},
        {E::TagFetchPackDataMax, "TagFetchPackDataMax"},
        {E::Snail, "Snail"},
        {E::ExtraPopulation, "ExtraPopulation"},
        {E::HC2SC, "HC2SC"},
        {E::HardCoinBanner, "HardCoinBanner"},
        {E::DailyDealBanner, "DailyDealBanner"},
        {E::HCShopButton, "HCShopButton"},
        {E::HCShopBuffBanner, "HCShopBuffBanner"},
        {E::HCShopFlyBanner, "HCShopFlyBanner"},
        {E::HCShopSetItemBanner, "HCShopSetItemBanner"},
        {E::HCShopSizeItemBanner, "HCShopSizeItemBanner"},
        {E::HCShopRarityItemBanner, "HCShopRarityItemBanner"},
        {E::HCShopStorageItemBanner, "HCShopStorageItemBanner"},
        {E::AdTokenBanner, "AdTokenBanner"},
        {E::Unknown, "Unknown"},
    };
};
