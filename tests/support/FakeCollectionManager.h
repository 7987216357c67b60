/*
 * The public fields are both script and log: a test fills the maps and sets by ID, the const
 * queries look the ID up there, and the badge methods record their calls. Nothing recorded feeds
 * back into an answer, so a refresh changes no query result.
 */
#pragma once
// A collection manager answering from plain sets and maps, counting the badge refreshes asked of it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Managers/ICollectionManager.h"

namespace test {

class FakeCollectionManager : public VerrinGamePlatform::Managers::ICollectionManager {
public:
    // A missing key is no error: it reads as -1 from highestLevel but as 0 from the two stage
    // maps.
    std::map<std::string, int> highestLevel, claimedStage, claimableStage;
    // The sets are independent: an ID in perfectedSets alone still gives false from
    // IsSetCompleted, so a test that needs both adds it to both.
    std::set<std::string> ownedSets, completedSets, perfectedSets, discoveredSpecies;
    int badgeUpdates = 0;
    // IDs in call order with duplicates kept, so a test can check how often each was refreshed.
    std::vector<std::string> setBadgeRefreshes, speciesBadgeRefreshes;

    bool AreAnySpeciesInSetOwned(const std::string& setID) const override {
        return ownedSets.count(setID) > 0;
    }
    bool IsSpeciesDiscovered(const std::string& id) const override { return discoveredSpecies.count(id) > 0; }
    bool DoesSpeciesExistInForestOrStorage(const std::string&) const override { return false; }
    int GetHighestLevelOwnedSpeciesByID(const std::string& id) const override {
        auto it = highestLevel.find(id);
        return it == highestLevel.end() ? -1 : it->second;
    }
    bool GetIsSetNearingCompletion(const std::string&) const override { return false; }
    bool IsSetAvailable(const std::string&) const override { return true; }
    bool IsSetCompleted(const std::string& setID) const override { return completedSets.count(setID) > 0; }
    bool IsSetPerfected(const std::string& setID) const override { return perfectedSets.count(setID) > 0; }
    int GetPediaClaimedStageForSpeciesID(const std::string& id) const override {
        return find(claimedStage, id);
    }
    int GetPediaClaimableStageForSpeciesID(const std::string& id) const override {
        return find(claimableStage, id);
    }
    void UpdateMenuBookAttentionBadges() override { ++badgeUpdates; }
    int RefreshAttentionBadgeCountForSetsID(const std::string& setID) override {
        setBadgeRefreshes.push_back(setID);
        return 0;
    }
    int RefreshAttentionBadgeCountForSpeciesID(const std::string& id) override {
        speciesBadgeRefreshes.push_back(id);
        return 0;
    }

private:
    // Uses find because operator[] would insert missing keys and cannot be called on a const map.
    static int find(const std::map<std::string, int>& map, const std::string& id) {
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }
};

}  // namespace test
