/*
 * Models an older mini-event document as a tree of small records that can be read, written and
 * cleared. The bucket owns attributes, which lead to the active event, the tutorial counters and
 * the persistent inventory; the event in turn holds its inventory, species, milestones and extra
 * reward. Clear on the bucket passes down that tree, testing each pointer first and resetting the
 * objects in place instead of dropping them. The Clear methods do not all restore a freshly built
 * state, so check each one before treating a cleared record as a new one.
 */
#pragma once
// "MiniEventData": the mini-event bucket of older documents, kept only to be read and converted into
// "MiniEventTarsuData". Opt-in at its top; its records write every member and write nulls. Members
// that the conversion tests for presence are held as shared pointers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/PersistentInventory.h"

namespace VerrinGamePlatform::Data {

class MiniEventBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    class RewardContent {
    public:
        RewardContent() = default;
        // Naming a content means one of it: this constructor starts quantity at 1, while a
        // default-built or cleared RewardContent has 0. It is explicit so that a bare string does
        // not turn into a reward by accident.
        explicit RewardContent(std::string contentID) : id(std::move(contentID)), quantity(1) {}

        std::optional<std::string> id;
        std::int32_t quantity = 0;

        void Clear() {
            id.reset();
            quantity = 0;
        }

        template <class = void>
        static void describe(eng::json::Members<RewardContent>& m) {
            m.member("id", &RewardContent::id).member("quantity", &RewardContent::quantity);
        }
    };

    class RewardDetails {
    public:
        std::int32_t hcValue = 0;
        float hcValueSplit = 0;
        std::optional<std::string> speciesID;
        std::optional<std::string> id;
        eng::FlatMap<std::string, RewardContent> contents;

        // The species and the id stay: they name what the milestone gives.
        void Clear() {
            hcValue = 0;
            hcValueSplit = 0;
            // Removes the entries themselves, so no content ids are left behind with zero
            // quantities.
            contents.clear();
        }

        template <class = void>
        static void describe(eng::json::Members<RewardDetails>& m) {
            using R = RewardDetails;
            m.member("hcValue", &R::hcValue)
                .member("hcValueSplit", &R::hcValueSplit)
                .member("speciesID", &R::speciesID)
                .member("id", &R::id)
                .member("contents", &R::contents);
        }
    };

    class MileStone {
    public:
        std::int32_t id = 0;
        std::int32_t score = 0;
        std::optional<std::string> type;
        // "CLAIMED" once claimed.
        std::optional<std::string> claimState;
        // Starts null, unlike the nested records of ActiveMiniEvent, so test it before use. Null
        // means that the milestone has no reward details at all, which differs from details whose
        // values are 0.
        std::shared_ptr<RewardDetails> rewardDetails;

        void Clear() {
            id = 0;
            score = 0;
            type.reset();
            claimState.reset();
            // The details object survives, and with it speciesID and id, which
            // RewardDetails::Clear leaves alone. To drop those as well, reset the pointer or
            // remove the milestone from its map.
            if (rewardDetails) rewardDetails->Clear();
        }

        template <class = void>
        static void describe(eng::json::Members<MileStone>& m) {
            using R = MileStone;
            m.member("id", &R::id)
                .member("score", &R::score)
                .member("type", &R::type)
                .member("claimState", &R::claimState)
                .member("rewardDetails", &R::rewardDetails);
        }
    };

    class ExtraReward {
    public:
        std::optional<std::string> id;
        std::optional<std::string> rewardType;
        eng::FlatMap<std::string, RewardContent> contents;

        // Unlike RewardDetails::Clear, this also forgets the id and the type, so nothing of the
        // old reward remains.
        void Clear() {
            id.reset();
            rewardType.reset();
            contents.clear();
        }

        template <class = void>
        static void describe(eng::json::Members<ExtraReward>& m) {
            m.member("id", &ExtraReward::id)
                .member("rewardType", &ExtraReward::rewardType)
                .member("contents", &ExtraReward::contents);
        }
    };

    class Species {
    public:
        std::optional<std::string> speciesID;
        float abilityValue = 0;
        float completionValue = 0;
        float perfectionValue = 0;
        float value = 0;
        float rarityValue = 0;

        // Assigning a new object takes every default from the field initialisers, so a field added
        // later is reset without a change here.
        void Clear() { *this = Species{}; }

        template <class = void>
        static void describe(eng::json::Members<Species>& m) {
            using R = Species;
            m.member("speciesID", &R::speciesID)
                .member("abilityValue", &R::abilityValue)
                .member("completionValue", &R::completionValue)
                .member("perfectionValue", &R::perfectionValue)
                .member("value", &R::value)
                .member("rarityValue", &R::rarityValue);
        }
    };

    class GrowSpot {
    public:
        // One of the five seed member names of Seeds.
        std::optional<std::string> seedType;
        // An integer time stamp, written as text.
        std::optional<std::string> plantTimeStamp;

        // Both optionals end up holding an empty text, while a new GrowSpot holds no value. After
        // a Clear has_value() is still true, so code looking for a planted spot has to look at the
        // text too.
        void Clear() {
            seedType = std::string();
            plantTimeStamp = std::string();
        }

        template <class = void>
        static void describe(eng::json::Members<GrowSpot>& m) {
            m.member("seedType", &GrowSpot::seedType).member("plantTimeStamp", &GrowSpot::plantTimeStamp);
        }
    };

    class Seeds {
    public:
        std::int32_t seedCommon = 0;
        std::int32_t seedUncommon = 0;
        std::int32_t seedRare = 0;
        std::int32_t seedEpic = 0;
        std::int32_t seedLegendary = 0;

        // Seed type 0 common to 4 legendary; any other type changes nothing and reads as 0.
        void Increment(std::int32_t type, std::int32_t amount) {
            // count gives a pointer to the field itself, so the addition changes the stored number
            // directly; a null pointer means an unknown type and skips it.
            if (std::int32_t* c = count(type)) *c += amount;
        }
        void Decrement(std::int32_t type, std::int32_t amount) {
            // No floor is applied: taking 5 from a count of 2 leaves -3. A caller that needs the
            // count to stay at 0 or above compares with Get first.
            if (std::int32_t* c = count(type)) *c -= amount;
        }
        std::int32_t Get(std::int32_t type) const {
            // The cast lets this const method share the lookup in count. It is sound because count
            // changes nothing and the pointer is only read here.
            const std::int32_t* c = const_cast<Seeds*>(this)->count(type);
            return c ? *c : 0;
        }
        void Clear() { *this = Seeds{}; }

        template <class = void>
        static void describe(eng::json::Members<Seeds>& m) {
            using R = Seeds;
            m.member("seedCommon", &R::seedCommon)
                .member("seedUncommon", &R::seedUncommon)
                .member("seedRare", &R::seedRare)
                .member("seedEpic", &R::seedEpic)
                .member("seedLegendary", &R::seedLegendary);
        }

    private:
        // The single place that ties a type number to a field, used by Increment, Decrement and
        // Get. A new seed type needs a case here as well as a field and a line in describe.
        // Numbers outside 0 to 4, such as -1 or 5, give null, which callers must test. The pointer
        // leads into this object and must not outlive it.
        std::int32_t* count(std::int32_t type) {
            switch (type) {
                case 0:
                    return &seedCommon;
                case 1:
                    return &seedUncommon;
                case 2:
                    return &seedRare;
                case 3:
                    return &seedEpic;
                case 4:
                    return &seedLegendary;
                default:
                    return nullptr;
            }
        }
    };

    class Inventory {
    public:
        std::int64_t packClaimStamp = 0;
        std::int32_t playerXP = 0;
        // Created with the inventory, so new code can use it directly, but the pointer is public
        // and can be set to null; Clear therefore tests it.
        std::shared_ptr<Seeds> seeds = std::make_shared<Seeds>();
        // Spot number as text, "1" to "5".
        eng::FlatMap<std::string, GrowSpot> growSpots;

        void Clear() {
            packClaimStamp = 0;
            playerXP = 0;
            // Zeroes the counts inside the existing object, so anyone sharing this pointer sees
            // the zeroes too. The grow spots are instead removed from the map altogether, and
            // GrowSpot::Clear is not involved.
            if (seeds) seeds->Clear();
            growSpots.clear();
        }

        template <class = void>
        static void describe(eng::json::Members<Inventory>& m) {
            using R = Inventory;
            m.member("packClaimStamp", &R::packClaimStamp)
                .member("playerXP", &R::playerXP)
                .member("seeds", &R::seeds)
                .member("growSpots", &R::growSpots);
        }
    };

    class TutorialData {
    public:
        std::int32_t miniEventTutUsePacket = 0;
        std::int32_t miniEventTutHarvestPlant = 0;
        std::int32_t miniEventTutFertiliser = 0;
        std::int32_t miniEventTutPlantSeeds = 0;
        std::int32_t miniEventTutClaimReward = 0;
        std::int32_t miniEventTutClaimSeeds = 0;

        // Any of the six steps seen at least once.
        bool AnyPlayed() const {
            // The counters are listed by hand: a step added to the class has to be added here too,
            // or playing only that step would go unnoticed. Clear needs no such care, since it
            // assigns a whole new object.
            return miniEventTutUsePacket > 0 || miniEventTutHarvestPlant > 0 || miniEventTutFertiliser > 0 ||
                   miniEventTutPlantSeeds > 0 || miniEventTutClaimReward > 0 || miniEventTutClaimSeeds > 0;
        }
        void Clear() { *this = TutorialData{}; }

        template <class = void>
        static void describe(eng::json::Members<TutorialData>& m) {
            using R = TutorialData;
            m.member("miniEventTutUsePacket", &R::miniEventTutUsePacket)
                .member("miniEventTutHarvestPlant", &R::miniEventTutHarvestPlant)
                .member("miniEventTutFertiliser", &R::miniEventTutFertiliser)
                .member("miniEventTutPlantSeeds", &R::miniEventTutPlantSeeds)
                .member("miniEventTutClaimReward", &R::miniEventTutClaimReward)
                .member("miniEventTutClaimSeeds", &R::miniEventTutClaimSeeds);
        }
    };

    class ActiveMiniEvent {
    public:
        std::optional<std::string> id;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        bool completed = false;
        bool deactivated = false;
        bool shopDealsWitnessed = false;
        // A flag despite its name, and read and written as a bool; it holds no text.
        bool themeName = false;
        std::optional<std::string> narrativeVariant;
        std::optional<std::string> uiVariant;
        std::optional<std::string> flowerVariant;
        // These nested records exist from the start, so a new event has an empty inventory and two
        // blank species, not null pointers. Presence of the pointer alone therefore does not show
        // that a document supplied the data.
        std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
        std::shared_ptr<Species> species1 = std::make_shared<Species>();
        std::shared_ptr<Species> species2 = std::make_shared<Species>();
        // Milestone number as text, "1" upward.
        eng::FlatMap<std::string, MileStone> milestoneData;
        std::shared_ptr<ExtraReward> extraReward = std::make_shared<ExtraReward>();
        std::int64_t freePackClaimStamp = 0;

        // Resets field by field because the result is not a default event: deactivated ends up
        // true, and the nested objects are kept. Replacing this with an assignment from a new
        // object would change both. A field added to the class must be added here by hand.
        void Clear() {
            id.reset();
            narrativeVariant.reset();
            uiVariant.reset();
            flowerVariant.reset();
            startTime = 0;
            endTime = 0;
            freePackClaimStamp = 0;
            completed = false;
            shopDealsWitnessed = false;
            themeName = false;
            // A new event starts with false; clearing sets true, which marks the emptied event as
            // no longer running.
            deactivated = true;
            if (inventory) inventory->Clear();
            if (species1) species1->Clear();
            if (species2) species2->Clear();
            // Drops the milestones with their keys, so the reward species and ids that
            // MileStone::Clear would have kept go as well.
            milestoneData = {};
            if (extraReward) extraReward->Clear();
        }

        template <class = void>
        static void describe(eng::json::Members<ActiveMiniEvent>& m) {
            using R = ActiveMiniEvent;
            m.member("id", &R::id)
                .member("startTime", &R::startTime)
                .member("endTime", &R::endTime)
                .member("completed", &R::completed)
                .member("deactivated", &R::deactivated)
                .member("shopDealsWitnessed", &R::shopDealsWitnessed)
                .member("themeName", &R::themeName)
                .member("narrativeVariant", &R::narrativeVariant)
                .member("uiVariant", &R::uiVariant)
                .member("flowerVariant", &R::flowerVariant)
                .member("inventory", &R::inventory)
                .member("species1", &R::species1)
                .member("species2", &R::species2)
                .member("milestoneData", &R::milestoneData)
                .member("extraReward", &R::extraReward)
                .member("freePackClaimStamp", &R::freePackClaimStamp);
        }
    };

    class MiniEventBucketAttributes {
    public:
        std::shared_ptr<ActiveMiniEvent> activeMiniEvent = std::make_shared<ActiveMiniEvent>();
        std::shared_ptr<TutorialData> tutorialData = std::make_shared<TutorialData>();
        std::shared_ptr<PersistentInventory> persistentInventory = std::make_shared<PersistentInventory>();

        template <class = void>
        static void describe(eng::json::Members<MiniEventBucketAttributes>& m) {
            using R = MiniEventBucketAttributes;
            m.member("activeMiniEvent", &R::activeMiniEvent)
                .member("tutorialData", &R::tutorialData)
                .member("persistentInventory", &R::persistentInventory);
        }
    };

    std::shared_ptr<MiniEventBucketAttributes> attributes = std::make_shared<MiniEventBucketAttributes>();

    void Clear() override {
        // Without attributes there is nothing to reset, and none are created: a null pointer stays
        // null after Clear.
        if (!attributes) return;
        if (attributes->activeMiniEvent) attributes->activeMiniEvent->Clear();
        if (attributes->tutorialData) attributes->tutorialData->Clear();
        if (attributes->persistentInventory) attributes->persistentInventory->Clear();
    }

    template <class = void>
    static void describe(eng::json::Members<MiniEventBucket>& m) {
        // Under OptIn a member takes part by carrying Include, so a new bucket member needs that
        // flag too. The nested records do not set OptIn and list their members without flags.
        m.options(eng::json::RecordOptions::OptIn)
            .member("attributes", &MiniEventBucket::attributes, eng::json::MemberFlags::Include);
    }
};

}  // namespace VerrinGamePlatform::Data
