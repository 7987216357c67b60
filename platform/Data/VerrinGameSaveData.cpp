#include "platform/Data/VerrinGameSaveData.h"

#include "engine/Json/Json.h"

namespace VerrinGamePlatform::Data {

VerrinGameSaveData::VerrinGameSaveData() = default;
VerrinGameSaveData::VerrinGameSaveData(bool disableSave) : UserGameDataBase(disableSave) {}

void VerrinGameSaveData::AddDataBuckets() {
    DataBuckets.insert(DataBuckets.end(),
                       {&playerBucket, &tutorialBucket, &timeBucket, &summonBucket, &creatureBucket,
                        &collectionBucket, &expansionBucket, &storageBucket, &decorationBucket, &userData,
                        &goalBucket, &missionBucket, &shopBucket, &shopOfferBucket, &buffBucket,
                        &rewardVideoBucket, &miniEventTarsuBucket, &leaderboardBucket});
}

std::string VerrinGameSaveData::WriteMembers() const {
    return eng::json::toJson(*this);
}

eng::json::ReadResult VerrinGameSaveData::ReadMembers(std::string_view json) {
    return eng::json::fromJsonOverwrite(json, *this);
}

}  // namespace VerrinGamePlatform::Data
