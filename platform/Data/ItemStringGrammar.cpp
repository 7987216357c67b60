/*
 * Builds two ordered tables once and classifies an item string by walking them in turn. The
 * constructor fills the word table directly and compiles the pattern table from a local array. A
 * lookup then returns at its first hit, handing the captured parts back through the caller's
 * vector.
 */
#include "platform/Data/ItemStringGrammar.h"

namespace VerrinGamePlatform::Data {

using C = Enumerations::SheetItemCategories;

ItemStringGrammar::ItemStringGrammar() {
    // Words are compared whole and with case, so "glowbug" matches and "GlowBug" does not.
    // "EXPDRESC_ABC" has to be a word, because the pattern for the same category accepts a single
    // letter after the underscore.
    _words = {
        {C::HC, "HC"},
        {C::SC, "SC"},
        {C::AC, "AC"},
        {C::BumbleBee, "bumbleBee"},
        {C::CarpenterBee, "CarpenterBee"},
        {C::BeeFly, "BeeFly"},
        {C::PiggyBank, "piggyBank"},
        {C::WispNets, "WispNets"},
        {C::FrogRays, "FrogRays"},
        {C::Score, "Score"},
        {C::Question, "Question"},
        {C::Ability, "Ability"},
        {C::GlowBug, "glowbug"},
        {C::WispBurst, "WispBurst"},
        {C::WispHurryItem, "WispHurryItem"},
        {C::StorageExpandRes, "EXPDRESC_ABC"},
    };
    // Item strings are ASCII: the classes are ASCII-only, as the grammar means them.
    const auto options = eng::RegexOptions::Compiled | eng::RegexOptions::EcmaScript;
    // Order settles overlaps. "egg_104" fails Egg_Rarity, which needs at least four characters
    // after "egg_", and falls through to Egg_ID with group "104"; "egg_1045" would stop at
    // Egg_Rarity. requiredText must be literal text found in every possible match, or valid
    // strings get skipped. DecorationNewFormat has an optional prefix and so gives none.
    const struct {
        C category;
        const char* pattern;
        const char* requiredText;
    } patterns[] = {
        {C::FB_Num, R"(FB_(\d+)$)", "FB_"},
        {C::HC_Num, R"(HC_(\d+)$)", "HC_"},
        {C::HD_Num, R"(HD_(\d+)$)", "HD_"},
        {C::SC_Num, R"(SC_(\d+)$)", "SC_"},
        {C::AC_Num, R"(AC_(\d+)$)", "AC_"},
        {C::GlowBug_Num, R"(glowbug_(\d+)$)", "glowbug_"},
        {C::Fly_Num, R"(^Fly(Thin|Fat)_(\d+)$)", "Fly"},
        {C::Fly, R"(^Fly(Thin|Fat)$)", "Fly"},
        {C::Decoration, R"(^DECOR_(\d{3}[ABC]))", "DECOR_"},
        {C::DecorationNewFormat, R"(^(DECOR_)?(\d{3}[ABC]))", ""},
        {C::StorageExpandRes_Num, R"(^EXPDRESC_[ABC]_(\d+)$)", "EXPDRESC_"},
        {C::StorageExpandRes, R"(^EXPDRESC_[ABC]$)", "EXPDRESC_"},
        {C::AttractBasicFlower, R"(^(set|rarity|size)_(\d{1,2})(_|\|)(\d{3})$)", "_"},
        {C::AttractSetEggFlower, R"(^setEgg_(\d{1,2})(_|\|)(\d{3})$)", "setEgg_"},
        {C::AttractEggFlower, R"(^egg_(\d{3})\|(\d{3})$)", "egg_"},
        {C::SeedPack_Num, R"(^seedPack[AB]_(\d+)$)", "seedPack"},
        {C::SeedPack, R"(^seedPack[AB]$)", "seedPack"},
        {C::Seed, R"(^(\w+)_seed$)", "_seed"},
        {C::Egg_Rarity, R"(^egg_(\w{4,9})$)", "egg_"},
        {C::Egg_ID, R"(^egg_(\d{3}))", "egg_"},
        {C::Adult, R"(^adult_(\d{3})_(\d+)$)", "adult_"},
        {C::Buff, R"(^B_(\w+)$)", "B_"},
        {C::WeekendBonus, R"(^WB_(\w+)$)", "WB_"},
        {C::Fertiliser_Num, R"(^fertiliser[AB]_(\d+)$)", "fertiliser"},
        {C::Fertiliser, R"(^fertiliser[AB]$)", "fertiliser"},
        {C::GlowBug, R"(glowbug?[1234])", "glowbu"},
        {C::WispNets_Num, R"(^WispNets_(\d+)$)", "WispNets_"},
        {C::WispBurst_Num, R"(^WispBurst_(\d+)$)", "WispBurst_"},
        {C::WispHurryItem_Num, R"(^WispHurryItem_(\d+)$)", "WispHurryItem_"},
    };
    _patterns.reserve(std::size(patterns));
    for (const auto& p : patterns)
        _patterns.push_back({p.category, eng::Regex(p.pattern, options), p.requiredText});
}

ItemStringGrammar::Category ItemStringGrammar::GetCategoryForItem(
    std::string_view itemString, std::vector<std::string>& outMatchGroups) const {
    // Cleared before any return, so groups from the caller's previous lookup cannot leak into this
    // result.
    outMatchGroups = {};
    for (const auto& [category, word] : _words)
        if (itemString == word) return category;
    for (const auto& pattern : _patterns) {
        // A cheap substring test that spares most regex searches; an empty requiredText is found
        // in any string and never skips.
        if (itemString.find(pattern.requiredText) == std::string_view::npos) continue;
        const eng::RegexMatch match = pattern.regex.match(itemString);
        if (!match.success()) continue;
        // Group 0 is the whole match, so copying starts at 1: "rarity_3_050" yields "rarity", "3",
        // "_" and "050".
        for (std::size_t i = 1; i < match.groupCount(); ++i) outMatchGroups.push_back(match.group(i).value);
        return pattern.category;
    }
    return C::Unknown;
}

}  // namespace VerrinGamePlatform::Data
