/*
 * Extends the platform's save document with the game's own user bucket, keeping that bucket in
 * step wherever the base fills its bucket list or resets its state. Each override runs the base
 * first and then adds the game's part.
 */
#include "game/Data/Server/GlissomGameData.h"

#include "engine/Json/Json.h"

namespace Glissom::Data::Server {

GlissomGameData::GlissomGameData() {
    SAVE_FILE_NAME = "GlissomGameData.json";
    SetDefaults();
}

GlissomGameData::GlissomGameData(bool disableSave) : VerrinGameSaveData(disableSave) {
    SAVE_FILE_NAME = "GlissomGameData.json";
    SetDefaults();
}

void GlissomGameData::AddDataBuckets() {
    VerrinGameSaveData::AddDataBuckets();
    DataBuckets.push_back(&userData);
}

void GlissomGameData::SetDataWipedPreload(bool value) {
    VerrinGameSaveData::SetDataWipedPreload(value);
    DataWipedPreloadGlissom = value;
}

void GlissomGameData::SetDefaults() {
    // Runs after the base in the constructors and both resets, so these zeros are what remains.
    playerBucket.Inventory.hd = 0;
    playerBucket.Inventory.fb = 0;
}

void GlissomGameData::GenerateDefaultState() {
    VerrinGameSaveData::GenerateDefaultState();
    userData.Clear();
    SetDefaults();
}

void GlissomGameData::ResetStateGlissom() {
    ResetState();
    userData.Clear();
    SetDefaults();
}

std::string GlissomGameData::WriteMembers() const {
    return eng::json::toJson(*this);
}

eng::json::ReadResult GlissomGameData::ReadMembers(std::string_view json) {
    // Reads over the present values rather than into a new document.
    return eng::json::fromJsonOverwrite(json, *this);
}

}  // namespace Glissom::Data::Server

template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<Glissom::Data::Server::GlissomGameData>();
