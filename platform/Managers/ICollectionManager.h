#pragma once
// What the platform reads of the player's collection. The game's rules implement it; main thread only.
#include <string>

namespace VerrinGamePlatform::Managers {

class ICollectionManager {
public:
    virtual ~ICollectionManager() = default;
    // True when the player has summoned or laid at least one species of the set.
    virtual bool AreAnySpeciesInSetOwned(const std::string& setID) const = 0;
    // A butterfly of the species has emerged at least once (its matured count is above 0).
    virtual bool IsSpeciesDiscovered(const std::string& speciesID) const = 0;
    virtual bool DoesSpeciesExistInForestOrStorage(const std::string& speciesID) const = 0;
    // The highest level of the species owned; -1 when none has matured.
    virtual int GetHighestLevelOwnedSpeciesByID(const std::string& speciesID) const = 0;
    // True when exactly one species of the set has not yet been owned above level 0.
    virtual bool GetIsSetNearingCompletion(const std::string& setID) const = 0;
    virtual bool IsSetAvailable(const std::string& setID) const = 0;
    // Every species of the set has matured at least once.
    virtual bool IsSetCompleted(const std::string& setID) const = 0;
    // Every species of the set has a fully levelled butterfly.
    virtual bool IsSetPerfected(const std::string& setID) const = 0;
    // How many of the species' book stages are claimed; claimable or claimed.
    virtual int GetPediaClaimedStageForSpeciesID(const std::string& speciesID) const = 0;
    virtual int GetPediaClaimableStageForSpeciesID(const std::string& speciesID) const = 0;
    // Raises the badge-update event, so the book and the HUD refresh their attention badges.
    virtual void UpdateMenuBookAttentionBadges() = 0;
    // Recount a set's or a species' book badges.
    virtual int RefreshAttentionBadgeCountForSetsID(const std::string& setID) = 0;
    virtual int RefreshAttentionBadgeCountForSpeciesID(const std::string& speciesID) = 0;
};

}  // namespace VerrinGamePlatform::Managers
