#pragma once
// The kinds of item string the game's sheets and rewards use (see ItemStringGrammar). Callers switch on
// the numbers, so they never change.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class SheetItemCategories : std::int32_t {
    HC = 0,
    SC = 1,
    AC = 2,
    HC_Num = 3,
    FB_Num = 4,
    SC_Num = 5,
    HD_Num = 6,
    AC_Num = 7,
    Ability = 8,
    CarpenterBee = 9,
    BumbleBee = 10,
    BeeFly = 11,
    PiggyBank = 12,
    Fly_Num = 13,
    Fly = 14,
    Decoration = 15,
    DecorationNewFormat = 16,
    StorageExpandRes_Num = 17,
    StorageExpandRes = 18,
    AttractBasicFlower = 19,
    AttractEggFlower = 20,
    Buff = 21,
    WeekendBonus = 22,
    AttractSetEggFlower = 23,
    GlowBug_Num = 24,
    GlowBug = 25,
    SeedPack_Num = 26,
    SeedPack = 27,
    Seed = 28,
    Fertiliser_Num = 29,
    Fertiliser = 30,
    WispNets = 31,
    WispNets_Num = 32,
    Egg_Rarity = 33,
    Egg_ID = 34,
    SetEgg = 35,
    Score = 36,
    FrogRays = 37,
    Question = 38,
    WispBurst = 39,
    WispBurst_Num = 40,
    WispHurryItem = 41,
    WispHurryItem_Num = 42,
    Adult = 43,
    Unknown = 44,
};

}  // namespace VerrinGamePlatform::Enumerations
