/*
 * Passes a group's rarity on to its listed elements, and rebuilds that list from the object tree
 * at edit time.
 */
#include "platform/UI/RaritySettableGroup.h"

#include "engine/Scene/SceneObject.h"
#include "platform/UI/RaritySettableElement.h"

namespace VerrinGamePlatform::UI {

namespace {

// Depth first: an object's own elements come before those of its children, which sets the order of
// styling. The group's own object is included.
void collectRarityElements(const eng::SceneObject& object, std::vector<eng::Ref<RaritySettableElement>>& into) {
    for (RaritySettableElement* element : object.getComponents<RaritySettableElement>()) into.emplace_back(*element);
    for (const auto& child : object.children()) collectRarityElements(*child, into);
}

}  // namespace

void RaritySettableGroup::SetRarity(Enumerations::Rarity value) {
    rarity = value;
    UpdateRarities();
}

void RaritySettableGroup::UpdateRarities() {
    for (const auto& element : raritySettableElements) {
        RaritySettableElement* shown = element.get();
        if (shown && !shown->ExcludeFromGroups) shown->SetRarity(rarity);
    }
}

void RaritySettableGroup::OnValidate() {
    // Cleared first, so repeated validation does not list an element twice.
    raritySettableElements.clear();
    collectRarityElements(sceneObject(), raritySettableElements);
    UpdateRarities();
}

}  // namespace VerrinGamePlatform::UI
