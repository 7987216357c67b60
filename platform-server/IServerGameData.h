#pragma once
// The player's save data as the server client, the account provider and the save loop see it. ToJson
// and FromJsonOverwrite write and read the save-file format.
#include <string>

namespace Stagehold {

class IServerGameData {
public:
    virtual ~IServerGameData() = default;

    // The server reported a data wipe before loading.
    virtual bool DataWipedPreload() const = 0;
    virtual void SetDataWipedPreload(bool value) = 0;
    virtual void FromJsonOverwrite(const std::string& json) = 0;
    virtual std::string ToJson() const = 0;
    virtual void ResetState() = 0;
    virtual void GenerateDefaultState() = 0;
    virtual bool DataValid() const = 0;
    virtual bool DataCleared() const = 0;
    virtual void SetDataCleared(bool value) = 0;
};

}  // namespace Stagehold
