#pragma once
// The player's whole saved game: one compact JSON document of 18 named buckets in a fixed order, each a
// record whose member names are the keys. Written to the save file and uploaded as the user game's
// buckets; read back from either, over the buckets already there. A subclass that brings its own bucket
// under one of these keys lists the document through DescribeDocument with its own member there.
#include <memory>

#include "Groundwell/Data/UserGameDataBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/BuffBucket.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/CollectionBucket.h"
#include "platform/Data/CreatureBucket.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Data/ExpansionBucket.h"
#include "platform/Data/GoalBucket.h"
#include "platform/Data/LeaderboardBucket.h"
#include "platform/Data/MiniEventBucket.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MissionBucket.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopOfferBucket.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Data/TimeBucket.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Data/UserBucket.h"

namespace VerrinGamePlatform::Data {

class VerrinGameSaveData : public Quorrel::Groundwell::Data::UserGameDataBase {
public:
    VerrinGameSaveData();
    explicit VerrinGameSaveData(bool disableSave);

    PlayerBucket playerBucket;
    TutorialBucket tutorialBucket;
    TimeBucket timeBucket;
    SummonBucket summonBucket;
    CreatureBucket creatureBucket;
    CollectionBucket collectionBucket;
    ExpansionBucket expansionBucket;
    ButterflyStorageBucket storageBucket;
    DecorationBucket decorationBucket;
    UserBucket userData;
    GoalBucket goalBucket;
    MissionBucket missionBucket;
    ShopBucket shopBucket;
    ShopOfferBucket shopOfferBucket;
    BuffBucket buffBucket;
    RewardVideoBucket rewardVideoBucket;
    MiniEventTarsuBucket miniEventTarsuBucket;
    LeaderboardBucket leaderboardBucket;
    // The mini-event bucket of older documents: none after construction, written only when held, and
    // not among the buckets (nothing clears it).
    std::shared_ptr<MiniEventBucket> miniEventData;

    template <class = void>
    static void describe(eng::json::Members<VerrinGameSaveData>& m) {
        DescribeDocument(m, &VerrinGameSaveData::userData);
    }

    // The document's keys in bucket order, "userData" read from and written to `user`.
    template <class T, class U>
    static void DescribeDocument(eng::json::Members<T>& m, U user) {
        using S = VerrinGameSaveData;
        const auto in = eng::json::MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("Player", &S::playerBucket, in)
            .member("TutorialData", &S::tutorialBucket, in)
            .member("timeData", &S::timeBucket, in)
            .member("SummonData", &S::summonBucket, in)
            .member("CreatureData", &S::creatureBucket, in)
            .member("CollectionData", &S::collectionBucket, in)
            .member("ExpansionData", &S::expansionBucket, in)
            .member("StorageData", &S::storageBucket, in)
            .member("DecorData", &S::decorationBucket, in)
            .member("userData", user, in)
            .member("GoalData", &S::goalBucket, in)
            .member("MissionData", &S::missionBucket, in)
            .member("ShopData", &S::shopBucket, in)
            .member("ShopOfferData", &S::shopOfferBucket, in)
            .member("BuffData", &S::buffBucket, in)
            .member("rewardVideoData", &S::rewardVideoBucket, in)
            .member("MiniEventTarsuData", &S::miniEventTarsuBucket, in)
            .member("LeaderboardData", &S::leaderboardBucket, in)
            .member("MiniEventData", &S::miniEventData, in | eng::json::MemberFlags::OmitNull);
    }

protected:
    // The 18 buckets in document order; a subclass appends its own after calling this.
    void AddDataBuckets() override;
    std::string WriteMembers() const override;
    eng::json::ReadResult ReadMembers(std::string_view json) override;
};

}  // namespace VerrinGamePlatform::Data

// The member tables of the save document and its buckets (and with them the binders of all they hold)
// are costly to compile: they are compiled once, in VerrinGameSaveData.cpp, but for the two mini-event
// buckets', the costliest, which have units of their own (MiniEventBucket.cpp, MiniEventTarsuBucket.cpp)
// so that the three compile side by side.
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::VerrinGameSaveData>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::PlayerBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::TutorialBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::TimeBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::SummonBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::CreatureBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::CollectionBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ExpansionBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ButterflyStorageBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::DecorationBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::UserBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::GoalBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::MissionBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopOfferBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::BuffBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::RewardVideoBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::MiniEventTarsuBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::MiniEventBucket>();
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::LeaderboardBucket>();
