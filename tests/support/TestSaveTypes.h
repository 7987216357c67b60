/*
 * Gives the server client two small data objects whose contents a test can set and read directly.
 * The public data holds a few plain fields and lists them for the JSON layer; the game data holds
 * one unparsed string and two flags that are set separately from it.
 */
#pragma once
// The game's save-data and public-data stand-ins for the server client's tests: the save data keeps
// its JSON text as it was given, so uploads can be compared byte for byte.
#include <cstdint>
#include <string>

#include "engine/Json/Members.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/IServerPublicData.h"

namespace test {

class TestPublicData : public Stagehold::IServerPublicData {
public:
    std::uint32_t score = 0;
    std::string name;
    std::int64_t lastGameStartTime = 0;
    float saveVersion = 0;

    // The level reported is the score field, so a test sets score to choose it.
    std::uint32_t GetLevel() const override { return score; }
    std::string GetName() const override { return name; }
    std::int64_t GetLastGameStartTime() const override { return lastGameStartTime; }
    float GetSaveVersion() const override { return saveVersion; }
    IServerPublicData* AsConcrete() override { return this; }
    // Resets the score alone; name, start time and save version keep their values.
    void GenerateDefaultState() override { score = 0; }

    template <class = void>
    static void describe(eng::json::Members<TestPublicData>& m) {
        m.member("score", &TestPublicData::score)
            .member("name", &TestPublicData::name)
            .member("lastGameStartTime", &TestPublicData::lastGameStartTime)
            .member("saveVersion", &TestPublicData::saveVersion);
    }
};

class TestGameData : public Stagehold::IServerGameData {
public:
    std::string json = "{}";

    bool DataWipedPreload() const override { return wiped; }
    void SetDataWipedPreload(bool value) override { wiped = value; }
    // Replaces the whole text without parsing it, so malformed JSON is accepted too and DataValid
    // still returns true.
    void FromJsonOverwrite(const std::string& text) override { json = text; }
    std::string ToJson() const override { return json; }
    // Puts back the empty object but leaves wiped and cleared as they were.
    void ResetState() override { json = "{}"; }
    void GenerateDefaultState() override { json = "{}"; }
    bool DataValid() const override { return true; }
    bool DataCleared() const override { return cleared; }
    void SetDataCleared(bool value) override { cleared = value; }

    bool wiped = false;
    bool cleared = false;
};

}  // namespace test
