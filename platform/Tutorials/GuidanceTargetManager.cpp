/*
 * Keeps one slot per target name, indexed by the enum's value, and a separate list of the targets
 * it was handed. Regist and Deregist change the slot before raising the signal, so a listener that
 * calls TryGetGuidanceTarget inside it sees the new state. The destructor walks the list, not the
 * slots, because a replaced target is no longer in any slot.
 */
#include "platform/Tutorials/GuidanceTargetManager.h"

#include <algorithm>

#include "platform/Tutorials/GuidanceTarget.h"

namespace VerrinGamePlatform::Tutorials {

GuidanceTargetManager::~GuidanceTargetManager() {
    // A target that now points to another manager is left alone.
    for (const eng::Ref<GuidanceTarget>& given : _given)
        if (GuidanceTarget* target = given.get(); target != nullptr && target->_guidanceTargetManager == this)
            target->_guidanceTargetManager = nullptr;
}

void GuidanceTargetManager::Track(GuidanceTarget& target) {
    // Freed targets make room, so the list follows the live ones.
    std::erase_if(_given, [](const eng::Ref<GuidanceTarget>& r) { return r.isMissing(); });
    _given.emplace_back(target);
}

void GuidanceTargetManager::Regist(GuidanceTarget& target) {
    const auto index = static_cast<std::size_t>(target.EnumName);
    // A negative name becomes a huge index in the cast, so this one test covers both ends.
    if (index >= _guidanceTargets.size()) return;
    _guidanceTargets[index] = target;
    OnRegistryChanged();
}

void GuidanceTargetManager::Deregist(GuidanceTarget& target) {
    const auto index = static_cast<std::size_t>(target.EnumName);
    if (index >= _guidanceTargets.size()) return;
    _guidanceTargets[index] = {};
    OnRegistryChanged();
}

GuidanceTarget* GuidanceTargetManager::TryGetGuidanceTarget(GuidanceTargetNames targetName) const {
    const auto index = static_cast<std::size_t>(targetName);
    if (index >= _guidanceTargets.size()) return nullptr;
    GuidanceTarget* target = _guidanceTargets[index].get();
    if (target == nullptr || target->isPendingDestroy() || !target->isActiveAndEnabled()) return nullptr;
    return target;
}

}  // namespace VerrinGamePlatform::Tutorials
