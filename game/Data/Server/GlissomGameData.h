#pragma once
// The game's save document "GlissomGameData.json": the platform's 18 buckets with the game's own user
// bucket under "userData". The platform's user bucket stays in memory and in the bucket list, but the
// document is written from and read into the game's one only.
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/UserBucket.h"
#include "platform/Data/VerrinGameSaveData.h"

namespace Glissom::Data::Server {

class GlissomGameData : public VerrinGamePlatform::Data::VerrinGameSaveData {
public:
    GlissomGameData();
    explicit GlissomGameData(bool disableSave);

    // The game's user bucket, the one the document holds.
    VerrinGamePlatform::Data::UserBucket userData;
    // Read and cleared by the game start-up to run its save-reset handling; distinct from the
    // foundation's flag of the same name, and set with it when the server reports a wipe while the save
    // loads.
    bool DataWipedPreloadGlissom = false;
    // Sets (or clears) both flags.
    void SetDataWipedPreload(bool value) override;

    // A new or reset player holds 0 hard and 0 soft currency rather than none.
    void SetDefaults();
    void GenerateDefaultState() override;
    void ResetStateGlissom();

    template <class = void>
    static void describe(eng::json::Members<GlissomGameData>& m) {
        DescribeDocument(m, &GlissomGameData::userData);
    }

protected:
    void AddDataBuckets() override;
    std::string WriteMembers() const override;
    eng::json::ReadResult ReadMembers(std::string_view json) override;
};

}  // namespace Glissom::Data::Server

// Compiled once, in GlissomGameData.cpp, as the platform's document is.
extern template const eng::json::detail::MemberTable&
eng::json::detail::tableOf<Glissom::Data::Server::GlissomGameData>();
