#pragma once
// The public part of the player's user game on the platform server: save version, score, rank,
// social level and build identifiers. Every member is written, nulls included.
#include <cstdint>
#include <optional>
#include <string>

#include "Groundwell/Core/GroundwellConstants.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform-server/IServerPublicData.h"

namespace Glissom::Data::Server {

class GlissomPublicData : public Stagehold::IServerPublicData {
public:
    std::int64_t lastGameStartTime = 0;
    // The schema version of the saved buckets.
    float saveVersion = Quorrel::Groundwell::GroundwellConstants::SCHEMA_VERSION;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::int32_t socialLevel = 0;
    // Social points earned within the current social level.
    std::int32_t xpThisSocialLevel = 0;
    // Set once the older client's save has been moved over for this player.
    bool dataMigrated = false;
    float buildVersion = 0.0f;
    std::optional<std::string> devicePlatform;

    // The score is what the game shows as the player's level.
    std::uint32_t GetLevel() const override { return static_cast<std::uint32_t>(score); }
    std::string GetName() const override { return std::string(); }
    std::int64_t GetLastGameStartTime() const override { return lastGameStartTime; }
    float GetSaveVersion() const override { return saveVersion; }
    IServerPublicData* AsConcrete() override { return this; }
    // The save version, migration flag and build identifiers keep their values.
    void GenerateDefaultState() override;
    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

    std::int32_t GetSocialLevel() const { return socialLevel; }
    std::int32_t GetXPThisSocialLevel() const { return xpThisSocialLevel; }
    void SetSocialLevel(std::int32_t level) { socialLevel = level; }
    void SetXPThisSocialLevel(std::int32_t xp) { xpThisSocialLevel = xp; }
    bool HasDataBeenMigrated() const { return dataMigrated; }
    void SetDataAsMigrated() { dataMigrated = true; }

    template <class = void>
    static void describe(eng::json::Members<GlissomPublicData>& m) {
        using P = GlissomPublicData;
        m.member("lastGameStartTime", &P::lastGameStartTime)
            .member("saveVersion", &P::saveVersion)
            .member("rank", &P::rank)
            .member("score", &P::score)
            .member("socialLevel", &P::socialLevel)
            .member("xpThisSocialLevel", &P::xpThisSocialLevel)
            .member("dataMigrated", &P::dataMigrated)
            .member("buildVersion", &P::buildVersion)
            .member("devicePlatform", &P::devicePlatform);
    }
};

}  // namespace Glissom::Data::Server
