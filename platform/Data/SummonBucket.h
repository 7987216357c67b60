/*
 * Keeps the player's summoning state in one saved bucket: the chosen traits, the summon pools, the
 * spawn counts by name and the event values. The JSON member list loads and saves it, CopyOf()
 * duplicates it without the fragment count, and Clear() resets only part of it. A new member
 * therefore needs a decision in all three places.
 */
#pragma once
// "SummonData": summoning and spawn pools; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/ComGoalAttrbs.h"
#include "platform/Data/CompletedTag.h"
#include "platform/Data/EventAttrbs.h"

namespace VerrinGamePlatform::Data {

class SummonBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    // Optional members tell "not set" from an empty text or a zero, and as nulls they are left out
    // of the save. Plain members such as wispNets have no such state.
    std::optional<std::string> lastEvntInited;
    std::optional<std::string> traitRarity;
    std::optional<std::string> traitLocation;
    std::vector<CompletedTag> flowerInvntry;
    std::int32_t wispNets = 0;
    std::optional<std::string> evntFlwrColl;
    bool usePlaceholders = false;
    std::optional<std::string> traitSize;
    std::optional<std::string> traitSpecial;
    bool hasFirstFlowerBeenUsed = false;
    std::optional<std::string> lastComGoalInited;
    // Null until assigned, so test both pointers before use. Ownership is shared with whoever else
    // holds the object.
    std::shared_ptr<ComGoalAttrbs> comGoalAttrbs;
    std::shared_ptr<EventAttrbs> eventAttrbs;
    std::int64_t fci = 0;
    std::optional<std::string> lastRandSummonedSpecies;
    std::optional<std::int32_t> numSummons;
    std::optional<std::int32_t> numRandomSummons;
    std::vector<std::string> summonPool;
    std::vector<std::string> dupePool;
    std::vector<std::string> newPool;
    // Counts by name; the three maps are separate, so moving an entry from one to another means
    // changing both.
    eng::FlatMap<std::string, std::int32_t> spawnsInWorld;
    eng::FlatMap<std::string, std::int32_t> spawnsInCage;
    eng::FlatMap<std::string, std::int32_t> spawnNumLeftPool;
    std::optional<std::int32_t> spawnChance;
    std::optional<std::int32_t> numHrvstRefresh;
    std::optional<std::int64_t> spawnLastRefresh;
    // Treated apart from the rest: CopyOf() drops it and Clear() leaves it, so code that wants it
    // gone from an existing bucket has to reset it directly.
    std::optional<std::int32_t> SummonItemFragmentQuantity;
    std::optional<std::int64_t> dyEvntSpwnPlRfrsh;
    eng::FlatMap<std::string, std::int32_t> evntSpwnPl;

    SummonBucket() = default;
    // Every member but "SummonItemFragmentQuantity" taken from another bucket.
    static SummonBucket CopyOf(const SummonBucket& other) {
        // The copy takes all members first and then drops one, so a new member is copied without a
        // change here. The lists and texts become separate copies, but comGoalAttrbs and
        // eventAttrbs still point to the same objects as in `other`: a change made through one
        // bucket shows in both.
        SummonBucket copy = other;
        copy.SummonItemFragmentQuantity.reset();
        return copy;
    }

    // The spawn-pool and species-trait values reset; "spawnChance" and the fragment count kept.
    void Clear() override {
        // Works by naming what to reset, so a member not named here keeps its value; wispNets,
        // fci, eventAttrbs and the lastEvntInited and lastComGoalInited marks stay, for example. A
        // new pool has to be added here to be emptied with the others.
        flowerInvntry.clear();
        summonPool.clear();
        dupePool.clear();
        newPool.clear();
        spawnsInWorld.clear();
        spawnsInCage.clear();
        spawnNumLeftPool.clear();
        evntSpwnPl.clear();
        traitLocation.reset();
        traitRarity.reset();
        traitSize.reset();
        lastRandSummonedSpecies.reset();
        // Reset to no value rather than to zero, so after Clear() the counters read as not set and
        // are left out of the save.
        numSummons.reset();
        numRandomSummons.reset();
        numHrvstRefresh.reset();
        spawnLastRefresh.reset();
        dyEvntSpwnPlRfrsh.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<SummonBucket>& m) {
        using R = SummonBucket;
        // Asks that a read replace the list instead of adding to what the bucket already holds.
        // The four vectors carry it; the maps do not.
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("lastEvntInited", &R::lastEvntInited)
            .member("traitRarity", &R::traitRarity)
            .member("traitLocation", &R::traitLocation)
            .member("flowerInvntry", &R::flowerInvntry, replace)
            .member("wispNets", &R::wispNets)
            .member("evntFlwrColl", &R::evntFlwrColl)
            .member("usePlaceholders", &R::usePlaceholders)
            .member("traitSize", &R::traitSize)
            .member("traitSpecial", &R::traitSpecial)
            .member("hasFirstFlowerBeenUsed", &R::hasFirstFlowerBeenUsed)
            .member("lastComGoalInited", &R::lastComGoalInited)
            .member("comGoalAttrbs", &R::comGoalAttrbs)
            .member("eventAttrbs", &R::eventAttrbs)
            .member("fci", &R::fci)
            .member("lastRandSummonedSpecies", &R::lastRandSummonedSpecies)
            .member("numSummons", &R::numSummons)
            .member("numRandomSummons", &R::numRandomSummons)
            .member("summonPool", &R::summonPool, replace)
            .member("dupePool", &R::dupePool, replace)
            .member("newPool", &R::newPool, replace)
            .member("spawnsInWorld", &R::spawnsInWorld)
            .member("spawnsInCage", &R::spawnsInCage)
            .member("spawnNumLeftPool", &R::spawnNumLeftPool)
            .member("spawnChance", &R::spawnChance)
            .member("numHrvstRefresh", &R::numHrvstRefresh)
            .member("spawnLastRefresh", &R::spawnLastRefresh)
            .member("SummonItemFragmentQuantity", &R::SummonItemFragmentQuantity)
            .member("dyEvntSpwnPlRfrsh", &R::dyEvntSpwnPlRfrsh)
            .member("evntSpwnPl", &R::evntSpwnPl);
    }
};

}  // namespace VerrinGamePlatform::Data
