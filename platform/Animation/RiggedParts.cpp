/*
 * Turns rigger items into object positions and atlas sprites, and lists an animation's skins from
 * the content folders. The functions keep no state of their own; PlacePart writes to the objects
 * it is given, and FindPartSprite depends on SpriteKey to turn a file name into an atlas name.
 */
#include "platform/Animation/RiggedParts.h"

#include <filesystem>
#include <system_error>

#include "Groundwell/Core/CLog.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Runtime/Engine.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RiggerDataItem.h"

namespace VerrinGamePlatform::Animation {

using Constants::VerrinConstants;

void PlacePart(const RiggerDataItem& item, eng::SceneObject& spriteObject) {
    const float k = VerrinConstants::legacyAnimationScaleFactor;
    // The offset leads from pixel (x, y) to the sprite's centre, with y turned from downwards to
    // upwards: w = 100, h = 60, x = 20, y = 10 gives (30k, -20k).
    spriteObject.transform().setLocalPosition(
        {(item.w * 0.5f - item.x) * k, (item.y - item.h * 0.5f) * k, 0.0f});
    if (eng::SceneObject* container = spriteObject.parent()) {
        const eng::Vector3 position = container->transform().localPosition();
        // Only the depth is replaced, since x and y of the container belong to the keyframes.
        container->transform().setLocalPosition({position.x, position.y, -item.z});
    }
}

std::string SpriteKey(std::string_view spriteName) {
    // The match is case-sensitive and drops whatever follows it: "arm.png" gives "arm", "arm.PNG"
    // stays whole.
    const std::size_t cut = spriteName.rfind(".png");
    return std::string(cut == std::string_view::npos ? spriteName : spriteName.substr(0, cut));
}

std::shared_ptr<eng::Sprite> FindPartSprite(const std::shared_ptr<eng::SpriteAtlas>& atlas,
                                            std::string_view spriteName, bool ignoreCase) {
    if (!atlas) return nullptr;
    const std::string key = SpriteKey(spriteName);
    if (auto exact = Quorrel::Extensions::SpriteAtlasExtensions::GetSpriteCached(atlas, key);
        exact || !ignoreCase)
        return exact;
    // Reached when the exact name found nothing and case may be ignored. The first match in the
    // atlas's list wins and is fetched by the atlas's own spelling.
    for (const std::string& name : atlas->spriteNames())
        if (eng::equalsOrdinalIgnoreCase(name, key))
            return Quorrel::Extensions::SpriteAtlasExtensions::GetSpriteCached(atlas, name);
    return nullptr;
}

std::vector<std::string> SkinFolderNames(const std::string& animationName) {
    const eng::ResourceFolder& content = eng::engine().resources();
    const std::string folder = VerrinConstants::addresses().at("animationAssetPath") + "/" + animationName;
    std::error_code error;
    // With an error code the check gives false on a file system failure instead of throwing, so an
    // unreadable folder is treated as an absent one.
    if (!std::filesystem::is_directory(content.root() / folder, error)) {
        Quorrel::Groundwell::Log::CLog::Log(
            eng::format("Skin directory [{0}] doesn't exist for animation [{1}]", folder, animationName));
        return {};
    }
    std::vector<std::string> skins;
    for (const std::string& name : content.list(folder))
        if (std::filesystem::is_directory(content.root() / folder / name, error)) skins.push_back(name);
    return skins;
}

}  // namespace VerrinGamePlatform::Animation
