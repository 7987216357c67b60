/*
 * Carries the settings of one event from JSON to the code that runs it, without interpreting them.
 * The values are single numbers and texts, plus several lists that describe the wisps and the
 * unlocking of items. describe maps them to keys, and ID() offers the loaded id as the key of the
 * record. No rule between fields is enforced here, so code that combines them has to allow for
 * what the data holds.
 */
#pragma once
// One seasonal event: its set, wisps and spawns; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class EventDetailItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    // Starts false, so a record made in code is inactive until this is set.
    bool active = false;
    std::string id;
    // Kept as text, not as an enum, so an unfamiliar type is not turned away by this class.
    std::string eventType;
    std::string setID;
    std::vector<std::string> setFlower;
    int numEventFlies = 0;
    // A whole number, while setFlowerChance and eventGiftChance are floats: those two can hold a
    // fraction such as 0.25, this one cannot.
    int frogFlowerChance = 0;
    std::vector<std::string> initEventItemList;
    std::vector<int> unlockDelays;
    // The wisp lists are separate vectors. Nothing here makes their lengths agree, so an index
    // that is valid in wispIDs is not thereby valid in the others.
    std::vector<std::string> wispIDs;
    // The field and its key share the spelling "inital"; the key has to stay as the data writes
    // it.
    std::vector<int> initalWispRolls;
    std::vector<int> wispSpawnChances;
    std::vector<int> wispCaptureChances;
    std::vector<std::string> wispColors;
    std::vector<int> wispMotherColors;
    int captureCost = 0;
    int wispSpawnCooldown = 0;
    std::vector<int> numWispSpawns;
    int minFunPerSpawn = 0;
    std::vector<int> spawnFunArray;
    std::string eventIconImage;
    std::string eventPageURL;
    std::string extraEventText;
    float setFlowerChance = 0.0f;
    float eventGiftChance = 0.0f;
    std::string subEventPack;
    std::string birdEventSkin;

    // Gives out the field by reference, without a copy; the reference ends with the record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<EventDetailItem>& m) {
        // A field that is not listed here takes no part in the JSON, so a new setting needs both a
        // field with a default and a line in this chain.
        m.member("active", &EventDetailItem::active)
            .member("id", &EventDetailItem::id)
            .member("eventType", &EventDetailItem::eventType)
            .member("setID", &EventDetailItem::setID)
            .member("setFlower", &EventDetailItem::setFlower)
            .member("numEventFlies", &EventDetailItem::numEventFlies)
            .member("frogFlowerChance", &EventDetailItem::frogFlowerChance)
            .member("initEventItemList", &EventDetailItem::initEventItemList)
            .member("unlockDelays", &EventDetailItem::unlockDelays)
            .member("wispIDs", &EventDetailItem::wispIDs)
            .member("initalWispRolls", &EventDetailItem::initalWispRolls)
            .member("wispSpawnChances", &EventDetailItem::wispSpawnChances)
            .member("wispCaptureChances", &EventDetailItem::wispCaptureChances)
            .member("wispColors", &EventDetailItem::wispColors)
            .member("wispMotherColors", &EventDetailItem::wispMotherColors)
            .member("captureCost", &EventDetailItem::captureCost)
            .member("wispSpawnCooldown", &EventDetailItem::wispSpawnCooldown)
            .member("numWispSpawns", &EventDetailItem::numWispSpawns)
            .member("minFunPerSpawn", &EventDetailItem::minFunPerSpawn)
            .member("spawnFunArray", &EventDetailItem::spawnFunArray)
            .member("eventIconImage", &EventDetailItem::eventIconImage)
            .member("eventPageURL", &EventDetailItem::eventPageURL)
            .member("extraEventText", &EventDetailItem::extraEventText)
            .member("setFlowerChance", &EventDetailItem::setFlowerChance)
            .member("eventGiftChance", &EventDetailItem::eventGiftChance)
            .member("subEventPack", &EventDetailItem::subEventPack)
            .member("birdEventSkin", &EventDetailItem::birdEventSkin);
    }
};

}  // namespace VerrinGamePlatform::Data
