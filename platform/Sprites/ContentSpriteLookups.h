#pragma once
// The four sprite lookups the game scene's composition root binds (the installer's _staticSpriteAtlases,
// _staticSpriteLookup, _addressableSpriteAtlases and _addressableSpriteLookup), filled from the content
// catalogue, which holds the designer's entries in this build:
// - each atlas labelled "StaticAtlases" is an always-loaded atlas, listed under its address key
//   ("SetSymbols", "LevelIndicator", ...) in catalogue order;
// - each sprite of the atlases labelled "StaticSprites" is an always-loaded single sprite, listed under its
//   own name ("HC", "egg_Rare", ...); a name met twice keeps its first sprite, as the lookup reads it;
// - the two addressable lookups, which nothing in this game reads, are made empty.
//
// Load reads the atlases at once (it blocks; meant for start-up) and gives the content's load handles
// back: the lookups hold the atlases and sprites themselves. An atlas that does not load is left out, with
// a warning. The lookups are shared with whoever binds them and do not change afterwards. Main thread only.
#include <memory>

#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace VerrinGamePlatform::Sprites {

class ContentSpriteLookups {
public:
    static constexpr const char* StaticAtlasesLabel = "StaticAtlases";
    static constexpr const char* StaticSpritesLabel = "StaticSprites";

    std::shared_ptr<AddressableSpriteAtlasLookup> addressableSpriteAtlases;
    std::shared_ptr<StaticSpriteAtlasLookup> staticSpriteAtlases;
    std::shared_ptr<AddressableSpriteLookup> addressableSpriteLookup;
    std::shared_ptr<StaticSpriteLookup> staticSpriteLookup;

    // The lookups of the current engine's content catalogue.
    static ContentSpriteLookups Load();
    // Four empty lookups, for a scene built without content.
    static ContentSpriteLookups Empty();

    // Hands the four lookups to an installer with the composition root's fields of those names.
    template <class Installer>
    void SetOn(Installer& installer) const {
        installer._addressableSpriteAtlases = addressableSpriteAtlases;
        installer._staticSpriteAtlases = staticSpriteAtlases;
        installer._addressableSpriteLookup = addressableSpriteLookup;
        installer._staticSpriteLookup = staticSpriteLookup;
    }
};

}  // namespace VerrinGamePlatform::Sprites
