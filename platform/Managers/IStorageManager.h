#pragma once
// What the platform tells the storage manager: resources added to the storage bucket, so its cached
// totals follow. The world implements it; main thread only.

namespace VerrinGamePlatform::Managers {

class IStorageManager {
public:
    virtual ~IStorageManager() = default;
    // Adds the amounts to the cached twig, leaf and sap totals.
    virtual void UpdateStorageResources(int twigAmount, int leafAmount, int sapAmount) = 0;
};

}  // namespace VerrinGamePlatform::Managers
