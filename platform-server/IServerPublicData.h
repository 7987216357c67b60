#pragma once
// The player's public profile as the server client and the account provider see it. The concrete
// type (the game's public data) is what the typed records read and write; this interface is the
// generic view the commands and screens are handed.
#include <cstdint>
#include <string>

namespace Stagehold {

class IServerPublicData {
public:
    virtual ~IServerPublicData() = default;

    virtual std::uint32_t GetLevel() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::int64_t GetLastGameStartTime() const = 0;
    virtual float GetSaveVersion() const = 0;
    // The concrete public-data object behind this view.
    virtual IServerPublicData* AsConcrete() = 0;
    virtual void GenerateDefaultState() = 0;
};

}  // namespace Stagehold
