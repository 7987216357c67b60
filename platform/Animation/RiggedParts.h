#pragma once
// What the entity animator and the authoring components share about rigged parts and animation
// folders: where a part's sprite and container go for a rigger item, which atlas sprite an item names,
// the skin folders of an animation, and the components of a kind under an object. Plain functions on
// the main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/SceneObject.h"

namespace eng {
class Sprite;
class SpriteAtlas;
}  // namespace eng

namespace VerrinGamePlatform::Data {
class RiggerDataItem;
}

namespace VerrinGamePlatform::Animation {

using Data::RiggerDataItem;

// The sprite object's local position becomes ((w / 2 - x) * k, (y - h / 2) * k, 0), with k the legacy
// scale factor; its parent (the container) keeps its x and y and takes z = -z.
void PlacePart(const RiggerDataItem& item, eng::SceneObject& spriteObject);
// The sprite file's name cut before its last ".png"; unchanged without one.
std::string SpriteKey(std::string_view spriteName);
// The atlas's sprite of the item's sprite name, compared ignoring case when asked; null when none.
std::shared_ptr<eng::Sprite> FindPartSprite(const std::shared_ptr<eng::SpriteAtlas>& atlas,
                                            std::string_view spriteName, bool ignoreCase);
// The names of the sub-folders of the animation's folder in the packaged content, in name order; an
// absent folder gives none and logs "Skin directory [..] doesn't exist for animation [..]".
std::vector<std::string> SkinFolderNames(const std::string& animationName);

// Every component of the kind at and under the object, inactive ones included, depth-first.
template <class T>
void CollectBelow(const eng::SceneObject& object, std::vector<T*>& out) {
    for (T* component : object.getComponents<T>()) out.push_back(component);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectBelow(*object.child(i), out);
}

}  // namespace VerrinGamePlatform::Animation
