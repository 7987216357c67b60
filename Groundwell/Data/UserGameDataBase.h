#pragma once
// The base of every JSON save file: one document in the private data folder, made of the subclass's
// members marked for the file (its buckets and plain values). Reading fills the object over its current
// values; writing happens only on a forced request, never before the owner declares loading complete,
// never while paused, and never when made for tests without saving. Main thread only; reads and writes
// are synchronous. Writes are atomic: a failed write keeps the previous file.
//
// A subclass lists its members in a static describe() (opt-in) and implements WriteMembers and
// ReadMembers with the JSON layer, and AddDataBuckets to list its buckets in clearing order.
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/Data/IDataBucket.h"
#include "engine/Json/Fwd.h"
#include "engine/Signals/Multicast.h"
#include "platform-server/IServerGameData.h"

namespace Quorrel::Groundwell::Data {

class UserGameDataBase : public Stagehold::IServerGameData {
public:
    UserGameDataBase();
    explicit UserGameDataBase(bool disableSave);
    ~UserGameDataBase() override;

    bool DataCleared() const override { return _dataCleared; }
    void SetDataCleared(bool value) override { _dataCleared = value; }
    bool DataValid() const override { return _dataValid; }
    void SetDataValid(bool value) { _dataValid = value; }
    bool DataWipedPreload() const override { return _dataWipedPreload; }
    void SetDataWipedPreload(bool value) override { _dataWipedPreload = value; }

    // A write has been requested and not yet done.
    bool SaveQueued = false;
    eng::Multicast<> OnDataLoaded;

    // The private data folder joined with the file name.
    std::string SavePath() const;

    bool LoadState();
    void SetLoadComplete() { _loadComplete = true; }
    virtual void SaveState(bool forceImmediate);
    bool SaveStateQueued();
    void PauseSaving(bool isPaused);
    void ResetState() override;
    // Back to the defaults in memory only: the file stays, the next LoadState reads it again, and
    // nothing is written before that load completes.
    void ResetStateInMemory();
    void DeleteState();
    void GenerateDefaultState() override;
    std::string ToJson() const override;
    // Logs the size of the text it reads; the text itself only while DumpsReadText() is on.
    void FromJsonOverwrite(const std::string& json) override;
    virtual void PostDeserialise() {}

    // A debug switch of this engine: every read logs the whole text it read. A save is the player's
    // data, and logging it costs about as much as reading it, so it is off unless asked for.
    static bool& DumpsReadText();

protected:
    // Lists the buckets in clearing order; called once, before the buckets are first needed.
    virtual void AddDataBuckets() = 0;
    // The members marked for the file, as JSON text / filled from JSON text.
    virtual std::string WriteMembers() const = 0;
    virtual eng::json::ReadResult ReadMembers(std::string_view json) = 0;
    // The short class name used in log lines.
    std::string TypeName() const;
    const std::vector<IDataBucket*>& Buckets();

    std::vector<IDataBucket*> DataBuckets;
    std::string SAVE_FILE_NAME = "Default.json";
    bool _isLoaded = false;

private:
    bool _dataCleared = true;
    bool _dataValid = true;
    bool _dataWipedPreload = false;
    int _pauseLevels = 0;
    bool _pauseSaves = false;
    bool _loadComplete = false;
    bool _disableSavesForTesting = false;
    bool _bucketsAdded = false;
};

}  // namespace Quorrel::Groundwell::Data
