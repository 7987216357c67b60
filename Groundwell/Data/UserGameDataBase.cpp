#include "Groundwell/Data/UserGameDataBase.h"

#include <stdexcept>
#include <typeinfo>

#include "Groundwell/Core/CLog.h"
#include "engine/Files/Storage.h"
#include "engine/Json/ReadResult.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Runtime/TypeName.h"

namespace Quorrel::Groundwell::Data {

using Quorrel::Groundwell::Log::CLog;

UserGameDataBase::UserGameDataBase() = default;
UserGameDataBase::UserGameDataBase(bool disableSave) : _disableSavesForTesting(disableSave) {}
UserGameDataBase::~UserGameDataBase() = default;

std::string UserGameDataBase::TypeName() const {
    const std::string name = eng::demangledTypeName(typeid(*this));
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string UserGameDataBase::SavePath() const {
    return eng::engine().storage().pathFor(SAVE_FILE_NAME).string();
}

const std::vector<IDataBucket*>& UserGameDataBase::Buckets() {
    // Listed on first need rather than in the constructor, where the subclass's buckets do not exist yet.
    if (!_bucketsAdded) {
        _bucketsAdded = true;
        AddDataBuckets();
    }
    return DataBuckets;
}

bool UserGameDataBase::LoadState() {
    if (_isLoaded) {
        OnDataLoaded();
        return DataValid();
    }
    _loadComplete = false;
    auto& storage = eng::engine().storage();
    const std::string path = SavePath();
    try {
        if (storage.exists(SAVE_FILE_NAME)) {
            CLog::Log("[" + TypeName() + "] Loading saved data from " + path);
            std::string error;
            auto text = storage.readText(SAVE_FILE_NAME, &error);
            if (!text) throw std::runtime_error(error);
            try {
                FromJsonOverwrite(*text);
            } catch (...) {
                // The next forced save replaces the file: keep the unreadable one beside it.
                storage.writeText(SAVE_FILE_NAME + ".corrupt", *text);
                throw;
            }
        } else {
            CLog::Log("[" + TypeName() + "] Data file doesn't exist: " + path);
            FromJsonOverwrite("{}");
            SetDataValid(true);
        }
        OnDataLoaded();
        return DataValid();
    } catch (const std::exception& e) {
        eng::logError("[" + TypeName() + "] Failed to load state: " + e.what());
        return false;
    }
}

void UserGameDataBase::SaveState(bool forceImmediate) {
    SaveQueued = true;
    if (forceImmediate) SaveStateQueued();
}

bool UserGameDataBase::SaveStateQueued() {
    if (!SaveQueued || _disableSavesForTesting || _pauseSaves || !_loadComplete) return true;
    SetDataValid(true);
    std::string error;
    try {
        const std::string json = ToJson();
        if (!eng::engine().storage().writeText(SAVE_FILE_NAME, json, &error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        eng::logError(e.what());
        return false;
    }
    SaveQueued = false;
    return true;
}

void UserGameDataBase::PauseSaving(bool isPaused) {
    _pauseLevels += isPaused ? 1 : -1;
    _pauseSaves = _pauseLevels > 0;
    CLog::LogFormat("Pause Saving = {0} ({1})", _pauseSaves, _pauseLevels);
}

void UserGameDataBase::ResetState() {
    DeleteState();
    GenerateDefaultState();
    SetDataValid(true);
}

void UserGameDataBase::ResetStateInMemory() {
    GenerateDefaultState();
    SetDataValid(true);
    _isLoaded = false;
    _loadComplete = false;
}

void UserGameDataBase::DeleteState() {
    if (_disableSavesForTesting) return;
    auto& storage = eng::engine().storage();
    if (storage.exists(SAVE_FILE_NAME)) storage.remove(SAVE_FILE_NAME);
    _isLoaded = false;
}

void UserGameDataBase::GenerateDefaultState() {
    eng::logInfo("[" + TypeName() + "] GenerateDefaultState - wiping data buckets.");
    for (IDataBucket* bucket : Buckets()) bucket->Clear();
}

std::string UserGameDataBase::ToJson() const {
    return WriteMembers();
}

namespace {
struct ReadTextSwitch {
    bool dump = false;
};
}  // namespace

bool& UserGameDataBase::DumpsReadText() {
    return eng::engine().state().get<ReadTextSwitch>().dump;
}

void UserGameDataBase::FromJsonOverwrite(const std::string& json) {
    if (DumpsReadText())
        eng::logInfo("[" + TypeName() + "] Overwritting data with " + json);
    else
        eng::logInfo("[" + TypeName() + "] Overwritting data with (" + std::to_string(json.size()) +
                     " chars)");
    eng::json::ReadResult result = ReadMembers(json);
    if (!result.ok()) throw std::runtime_error(result.message());
    _isLoaded = DataValid();
}

}  // namespace Quorrel::Groundwell::Data
