#pragma once
// The saved record of one creature or garden object: one flat JSON object. The first five members are
// always written (null included); every other member is left out while at its default. Time stamps are
// held in 64 bits so they stay right past 2038; the document still holds plain numbers.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Members.h"
#include "platform-server/MailAttachment.h"

namespace VerrinGamePlatform::Data {

class EntityDataItem {
public:
    std::optional<std::string> speciesIdentifier;
    std::optional<std::string> entityType;
    std::optional<std::string> GUID;
    std::optional<std::string> homeRoomID;
    std::int32_t uniqueCreatureID = 0;
    std::optional<std::vector<float>> pos;
    std::int32_t currNectar = 0;
    std::int32_t colorID = 0;
    std::int32_t state = 0;
    std::int32_t currLevel = 0;
    std::int32_t currStage = 0;
    std::int32_t currFullnessState = 0;
    std::int64_t lastEatTimeStamp = 0;
    std::optional<std::string> targetFlower;
    std::int32_t shift = 0;
    std::int32_t inTransition = 0;
    std::optional<std::vector<std::string>> generatedNectar;
    std::int32_t fuseLevel = 0;
    // Ability id to (duration in seconds, start time stamp); both 0 for an effect without a time limit.
    using EffectTiming = std::pair<std::int32_t, std::int64_t>;
    std::optional<eng::FlatMap<std::string, EffectTiming>> effectFlag;
    std::int32_t altFormOn = 0;
    std::optional<std::string> bondedName;
    bool bondedFormOn = false;
    bool remarkable = false;
    std::optional<std::string> abilityID;
    std::int64_t abilityTimeStamp = 0;
    bool abilityInUse = false;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    float rotation = 0.0f;
    std::optional<std::string> layerID;
    std::int64_t lastTimeStamp = 0;
    std::optional<std::string> spriteTypeID;
    std::optional<std::string> senderName;
    std::optional<std::string> senderPicUrl;
    std::optional<std::string> giftType;
    std::optional<std::vector<Stagehold::MailAttachment>> attachments;

    // The position; the origin while "pos" is unset. Missing components of a short stored array read 0.
    std::array<float, 3> GetPos() const;
    void SetPos(float x, float y, float z);
    void SetScale(float x, float y);

    // "misc" is the text of a JSON object of string keys and values; unset or unreadable text is empty.
    std::map<std::string, std::string> GetMisc() const;
    void SetMisc(const std::map<std::string, std::string>& values);
    std::optional<std::string> GetMiscValue(const std::string& key) const;
    void SetMiscValue(const std::string& key, const std::string& value);

    static void describe(eng::json::Members<EntityDataItem>& m);

    bool operator==(const EntityDataItem&) const = default;

private:
    std::optional<std::string> misc;
};

}  // namespace VerrinGamePlatform::Data
