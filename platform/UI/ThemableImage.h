#pragma once
// An image whose sprite and colour follow the theme: values per theme id, and defaults for a theme it
// has no values for. The colour changes at once; the sprite arrives from its atlas on a later frame, and a
// failed load is only logged. Main thread only.
#include <map>
#include <string>

#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/UI/ThemableElement.h"

namespace eng {
class Image;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class ThemableImage : public ThemableElement {
public:
    // A sprite inside an addressable atlas; empty names none.
    struct SpriteReference {
        std::string atlasAddress;
        std::string spriteName;

        bool IsSet() const { return !atlasAddress.empty() && !spriteName.empty(); }
    };

    struct SpriteValues {
        SpriteReference Sprite;
        eng::Color Color;
    };

    SpriteValues defaultValues;
    std::map<std::string, SpriteValues, std::less<>> themes;

    bool SetTheme(const Theme& theme) override;

private:
    const SpriteValues* ValuesFor(const Theme& theme) const;
    void Apply(const SpriteValues& values, bool loadEmpty);
    eng::Task<> LoadSprite(SpriteReference sprite);
};

}  // namespace VerrinGamePlatform::UI
