/*
 * Ties the save document to its bucket list and to the JSON library. AddDataBuckets gives the base
 * class pointers to the member buckets, while WriteMembers and ReadMembers pass the whole object
 * through the member table that describe builds, so writing and reading share one set of keys. The
 * rest of the file compiles the member tables that the header declares extern.
 */
#include "platform/Data/VerrinGameSaveData.h"

#include "engine/Json/Json.h"

namespace VerrinGamePlatform::Data {

VerrinGameSaveData::VerrinGameSaveData() = default;
VerrinGameSaveData::VerrinGameSaveData(bool disableSave) : UserGameDataBase(disableSave) {}

void VerrinGameSaveData::AddDataBuckets() {
    // Inserting at the end leaves buckets that are already listed in front. The entries are
    // addresses of this object's own members, so they hold only as long as it lives. This list
    // does not feed the JSON, which goes by DescribeDocument: a new bucket needs an entry in both,
    // at the same place.
    DataBuckets.insert(DataBuckets.end(),
                       {&playerBucket, &tutorialBucket, &timeBucket, &summonBucket, &creatureBucket,
                        &collectionBucket, &expansionBucket, &storageBucket, &decorationBucket, &userData,
                        &goalBucket, &missionBucket, &shopBucket, &shopOfferBucket, &buffBucket,
                        &rewardVideoBucket, &miniEventTarsuBucket, &leaderboardBucket});
}

std::string VerrinGameSaveData::WriteMembers() const {
    // Inside this method the object counts as a VerrinGameSaveData even when it is a subclass, so
    // a subclass that lists the document with its own bucket has to override this and ReadMembers.
    return eng::json::toJson(*this);
}

eng::json::ReadResult VerrinGameSaveData::ReadMembers(std::string_view json) {
    // Reads into the existing members, so the pointers in DataBuckets stay valid. The result goes
    // back unchanged, and a failed read is left for the caller to handle.
    return eng::json::fromJsonOverwrite(json, *this);
}

}  // namespace VerrinGamePlatform::Data

// Each extern declaration in the header needs one matching definition like these in a single unit;
// without it, code that uses the table fails to link.
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::VerrinGameSaveData>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::PlayerBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::TutorialBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::TimeBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::SummonBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::CreatureBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::CollectionBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ExpansionBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ButterflyStorageBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::DecorationBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::UserBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::GoalBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::MissionBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::ShopOfferBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::BuffBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::RewardVideoBucket>();
template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<VerrinGamePlatform::Data::LeaderboardBucket>();
