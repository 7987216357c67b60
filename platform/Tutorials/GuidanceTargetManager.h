#pragma once
// The registry of live guidance targets by name: at most one target per name, the later registration
// replacing the earlier; every change raises OnRegistryChanged at once (the panel re-resolves inside it).
// A plain object of the game scene's container. It keeps handles to the targets it was given and, when it
// goes, clears their pointer to it, so a target outliving it never reaches it. Main thread only.
#include <array>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "platform/Tutorials/GuidanceTargetNames.h"

namespace VerrinGamePlatform::Tutorials {

class GuidanceTarget;

class GuidanceTargetManager {
public:
    GuidanceTargetManager() = default;
    GuidanceTargetManager(const GuidanceTargetManager&) = delete;
    GuidanceTargetManager& operator=(const GuidanceTargetManager&) = delete;
    ~GuidanceTargetManager();

    void Regist(GuidanceTarget& target);
    // Takes out the entry under the target's name, whichever target it holds.
    void Deregist(GuidanceTarget& target);
    // The target under the name while it exists and is active and enabled; otherwise null.
    GuidanceTarget* TryGetGuidanceTarget(GuidanceTargetNames targetName) const;

    eng::Multicast<> OnRegistryChanged;

private:
    friend class GuidanceTarget;
    void Track(GuidanceTarget& target);

    std::array<eng::Ref<GuidanceTarget>, GuidanceTargetNameCount> _guidanceTargets{};
    std::vector<eng::Ref<GuidanceTarget>> _given;
};

}  // namespace VerrinGamePlatform::Tutorials
