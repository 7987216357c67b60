/*
 * Picks the colour and sprite an image takes for a theme and applies them. SetTheme looks the
 * values up through ValuesFor and hands them, or the defaults, to Apply, which sets the colour at
 * once and starts LoadSprite for the sprite.
 */
#include "platform/UI/ThemableImage.h"

#include <memory>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

// The theme's own id is tried before its fallback; null tells SetTheme to use the defaults, as it
// also does for the default theme.
const ThemableImage::SpriteValues* ThemableImage::ValuesFor(const Theme& theme) const {
    if (theme.IsDefault()) return nullptr;
    if (theme.ThemeID)
        if (auto found = themes.find(*theme.ThemeID); found != themes.end()) return &found->second;
    if (theme.FallbackID && !theme.FallbackID->empty())
        if (auto found = themes.find(*theme.FallbackID); found != themes.end()) return &found->second;
    return nullptr;
}

bool ThemableImage::SetTheme(const Theme& theme) {
    const SpriteValues* values = ValuesFor(theme);
    if (!values) {
        Apply(defaultValues, false);
        return false;
    }
    Apply(*values, true);
    // This is the requested id, even when the values came from the fallback.
    ThemeID = theme.ThemeID.value_or(std::string());
    return true;
}

void ThemableImage::Apply(const SpriteValues& values, bool loadEmpty) {
    eng::Image* image = sceneObject().getComponent<eng::Image>();
    if (!image) return;
    image->color = values.Color;
    // A theme's values are expected to name a sprite; the defaults may keep the sprite the image has.
    if (!loadEmpty && !values.Sprite.IsSet()) return;
    Quorrel::Awaiting::Forget(startTask(LoadSprite(values.Sprite)));
}

// The reference is taken by value because the load outlives the call that started it.
eng::Task<> ThemableImage::LoadSprite(SpriteReference sprite) {
    std::shared_ptr<eng::Sprite> loaded = co_await Sprites::AssetLoader::GetSpriteFromAtlasOrNull(
        std::move(sprite.spriteName), std::move(sprite.atlasAddress), destroyToken());
    // The image is looked up again, since it may have been removed during the wait.
    if (eng::Image* image = sceneObject().getComponent<eng::Image>()) image->sprite = std::move(loaded);
}

}  // namespace VerrinGamePlatform::UI
