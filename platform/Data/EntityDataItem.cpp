/*
 * Implements the accessors of a saved entity and its JSON layout. Position and scale are stored
 * directly, while the misc values live as JSON text inside the record: reads parse that text into
 * a map and writes turn a whole map back into text. GetMiscValue and SetMiscValue are built on
 * that pair, so no parsed copy is kept between calls.
 */
#include "platform/Data/EntityDataItem.h"

#include "engine/Json/Json.h"

namespace VerrinGamePlatform::Data {

std::array<float, 3> EntityDataItem::GetPos() const {
    // Starting from zeros lets the loop copy just what is stored: {4, 5} gives {4, 5, 0}, and a
    // fourth stored component is ignored.
    std::array<float, 3> p{0.0f, 0.0f, 0.0f};
    if (!pos) return p;
    for (std::size_t i = 0; i < p.size() && i < pos->size(); ++i) p[i] = (*pos)[i];
    return p;
}

void EntityDataItem::SetPos(float x, float y, float z) {
    // Every save places every entity: the held vector is reused rather than made again each time.
    if (!pos) pos.emplace();
    // Replaces the whole content, so the stored array has three components afterwards whatever its
    // length was. Even (0, 0, 0) leaves pos set, which differs from an unset pos although GetPos
    // returns the same for both.
    pos->assign({x, y, z});
}

// A scale of 0 is the member default, so describe leaves that axis out of the JSON.
void EntityDataItem::SetScale(float x, float y) {
    scaleX = x;
    scaleY = y;
}

std::map<std::string, std::string> EntityDataItem::GetMisc() const {
    std::map<std::string, std::string> values;
    if (!misc || misc->empty()) return values;
    // Parsed into a map of its own, so entries read before a failure are dropped with it and the
    // caller gets an empty map, not half of one.
    std::map<std::string, std::string> parsed;
    if (!eng::json::fromJsonOverwrite(*misc, parsed).ok()) return values;
    return parsed;
}

// Replaces every earlier entry. An empty map still leaves misc set rather than unset.
void EntityDataItem::SetMisc(const std::map<std::string, std::string>& values) {
    misc = eng::json::toJson(values);
}

// Parses the whole text on each call; to read several keys, call GetMisc once. A missing key gives
// nullopt, while a key stored with empty text gives an empty string.
std::optional<std::string> EntityDataItem::GetMiscValue(const std::string& key) const {
    const auto values = GetMisc();
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// Reads, changes and rewrites the whole map, so other keys survive: with a=1 stored, setting b to
// 2 leaves both. An existing key is overwritten.
void EntityDataItem::SetMiscValue(const std::string& key, const std::string& value) {
    auto values = GetMisc();
    values[key] = value;
    SetMisc(values);
}

void EntityDataItem::describe(eng::json::Members<EntityDataItem>& m) {
    using E = EntityDataItem;
    // Passed to each member that may be left out. The first five go without it, which is what
    // keeps them in every record.
    const auto d = eng::json::MemberFlags::OmitDefault;
    m.member("speciesIdentifier", &E::speciesIdentifier)
        .member("entityType", &E::entityType)
        .member("GUID", &E::GUID)
        .member("homeRoomID", &E::homeRoomID)
        .member("uniqueCreatureID", &E::uniqueCreatureID)
        .member("pos", &E::pos, d)
        .member("currNectar", &E::currNectar, d)
        .member("colorID", &E::colorID, d)
        .member("state", &E::state, d)
        .member("currLevel", &E::currLevel, d)
        .member("currStage", &E::currStage, d)
        .member("currFullnessState", &E::currFullnessState, d)
        .member("lastEatTimeStamp", &E::lastEatTimeStamp, d)
        .member("targetFlower", &E::targetFlower, d)
        .member("shift", &E::shift, d)
        .member("inTransition", &E::inTransition, d)
        .member("generatedNectar", &E::generatedNectar, d)
        .member("fuseLevel", &E::fuseLevel, d)
        .member("effectFlag", &E::effectFlag, d)
        .member("altFormOn", &E::altFormOn, d)
        .member("bondedName", &E::bondedName, d)
        .member("bondedFormOn", &E::bondedFormOn, d)
        .member("remarkable", &E::remarkable, d)
        .member("abilityID", &E::abilityID, d)
        .member("abilityTimeStamp", &E::abilityTimeStamp, d)
        .member("abilityInUse", &E::abilityInUse, d)
        .member("scaleX", &E::scaleX, d)
        .member("scaleY", &E::scaleY, d)
        .member("rotation", &E::rotation, d)
        .member("layerID", &E::layerID, d)
        .member("lastTimeStamp", &E::lastTimeStamp, d)
        .member("spriteTypeID", &E::spriteTypeID, d)
        .member("senderName", &E::senderName, d)
        .member("senderPicUrl", &E::senderPicUrl, d)
        .member("giftType", &E::giftType, d)
        .member("attachments", &E::attachments, d)
        .member("misc", &E::misc, d);
}

}  // namespace VerrinGamePlatform::Data
