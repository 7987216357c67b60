/*
 * Keeps the state of a test account in plain public fields that a test can set and read directly,
 * while the server client reaches the same values through the interface methods. JSON carries just
 * the fields named in each type's describe, so the wiped and cleared flags stay out of the saved
 * text.
 */
#pragma once
// Small save-data and public-data types for tests of the account provider and the save commands: the
// two interfaces the server client needs, each with a JSON member table.
#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/IServerPublicData.h"

namespace test {

class AccountGameData : public Stagehold::IServerGameData {
public:
    std::int32_t coins = 0;
    std::string note;

    bool DataWipedPreload() const override { return wiped; }
    void SetDataWipedPreload(bool value) override { wiped = value; }
    void FromJsonOverwrite(const std::string& json) override { eng::json::fromJsonOverwrite(json, *this); }
    std::string ToJson() const override { return eng::json::toJson(*this); }
    // Resets coins and note alone; wiped and cleared keep their values and are changed through
    // their setters.
    void ResetState() override { GenerateDefaultState(); }
    void GenerateDefaultState() override {
        coins = 0;
        note.clear();
    }
    bool DataValid() const override { return true; }
    bool DataCleared() const override { return cleared; }
    void SetDataCleared(bool value) override { cleared = value; }

    template <class = void>
    static void describe(eng::json::Members<AccountGameData>& m) {
        m.member("coins", &AccountGameData::coins).member("note", &AccountGameData::note);
    }

    bool wiped = false;
    // Starts true, so a new object reports cleared data until SetDataCleared(false) is called.
    bool cleared = true;
};

class AccountPublicData : public Stagehold::IServerPublicData {
public:
    std::uint32_t score = 0;
    std::string name;

    // The level is simply the score, so a test picks a level by setting score.
    std::uint32_t GetLevel() const override { return score; }
    std::string GetName() const override { return name; }
    std::int64_t GetLastGameStartTime() const override { return 0; }
    float GetSaveVersion() const override { return 1; }
    IServerPublicData* AsConcrete() override { return this; }
    void GenerateDefaultState() override {
        score = 0;
        name.clear();
    }

    // As a template, its body is instantiated only where it is used.
    template <class = void>
    static void describe(eng::json::Members<AccountPublicData>& m) {
        m.member("score", &AccountPublicData::score).member("name", &AccountPublicData::name);
    }
};

}  // namespace test
