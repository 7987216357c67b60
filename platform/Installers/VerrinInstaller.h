#pragma once
// The platform's composition root of the game scene ("GameScene"): its container is built each time the
// scene loads and dropped when a restart unloads it, so every single here is fresh for each pass. Its
// steps run in the order of Steps(); a row whose type the platform does not have yet keeps its place
// without a binder. A binding of a component on a scene object fails when first asked for while the
// object or its component is missing; the installer checks nothing itself.
//
// The references are set by whoever builds the scene: scene objects held by handle, the lookup assets
// shared with the container, templates copied into their factories.
#include <memory>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Installers/InstallStep.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Installers/WidgetTemplates.h"

namespace VerrinGamePlatform::Sprites {
class AddressableSpriteAtlasLookup;
class AddressableSpriteLookup;
class StaticSpriteAtlasLookup;
class StaticSpriteLookup;
}  // namespace VerrinGamePlatform::Sprites

namespace VerrinGamePlatform::Installers {

class VerrinInstaller : public eng::Installer {
public:
    using Step = InstallStep<VerrinInstaller, eng::Container>;

    eng::Ref<eng::SceneObject> orientationHandler;
    eng::Ref<eng::SceneObject> staticInterfaceLayer;
    // The heads-up display's offline icon and bottom bar, each carrying its component.
    eng::Ref<eng::SceneObject> offlineHUDLayer;
    eng::Ref<eng::SceneObject> BottomButtonsLayer;
    // The map's root object, which carries the MapManager (and its collider).
    eng::Ref<eng::SceneObject> mapManager;
    ObjectTemplate UIParticlesObject;
    // The entities' and menus' feedback widgets; by default the shipped templates.
    ObjectTemplate speechBubbleObject = WidgetTemplates::SpeechBubble();
    ObjectTemplate toastTemplateObject = WidgetTemplates::Toast();
    ObjectTemplate reticleUITemplateObject = WidgetTemplates::ReticleUI();
    ObjectTemplate rewardIconTemplateObject = WidgetTemplates::RewardIcon();
    // The map's item and layer objects; by default an object with a sprite renderer and a MapItem, and
    // one with a GameLayer.
    ObjectTemplate mapItemObject = DefaultMapItemObject();
    ObjectTemplate gameLayerObject = DefaultGameLayerObject();
    // The entities' target reticle (three rings) and the finger trail of a drag; the platform's defaults
    // unless the scene sets its own.
    ObjectTemplate reticleObject = DefaultReticleObject();
    ObjectTemplate dragTrailObject = DefaultDragTrailObject();
    // The heads-up display's top-left layer and top-right buff column, each the object carrying its
    // component; the icons they make, the platform's defaults unless the scene sets its own.
    eng::Ref<eng::SceneObject> topButtonsLayer;
    eng::Ref<eng::SceneObject> topRightItemsLayer;
    ObjectTemplate creatureContainerObject = DefaultCreatureContainerObject();
    ObjectTemplate ActivedBuffItemObject = DefaultActivedBuffItemObject();
    // The grid menus' slots and their level pips; the platform's plain defaults unless the scene sets its
    // own.
    ObjectTemplate GridMenuButtonObject = DefaultGridMenuButtonObject();
    ObjectTemplate LevelIndicatorObject = DefaultLevelIndicatorObject();
    // The menus' reward icon: backing, icon, label and two ray layers, plain parts only.
    ObjectTemplate rewardIconUITemplateObject = DefaultRewardIconUITemplateObject();
    // The interface root's tool tip: its own canvas and a text.
    ObjectTemplate ToolTipObject = DefaultToolTipObject();
    // The sprite lookups the scene references, each bound as the given instance.
    std::shared_ptr<Sprites::AddressableSpriteAtlasLookup> _addressableSpriteAtlases;
    std::shared_ptr<Sprites::StaticSpriteAtlasLookup> _staticSpriteAtlases;
    std::shared_ptr<Sprites::AddressableSpriteLookup> _addressableSpriteLookup;
    std::shared_ptr<Sprites::StaticSpriteLookup> _staticSpriteLookup;
    // The standard button's tap-again notice (used only where a button takes that form of spend
    // protection): a group to fade and the popup, plain parts only.
    ObjectTemplate tapAgainToConfirmPopupObject = DefaultTapAgainToConfirmPopupObject();
    // The interface's off-screen arrows: the object carrying the panel (bound, with its solver and its
    // arrows' factory, only when set, since the world reticles take it as optional) and the arrow each
    // registered target gets.
    eng::Ref<eng::SceneObject> offScreenIndicatorPanel;
    // The tutorial's selector (its step copies go under it) and the guidance panel, each the object
    // carrying its component; bound only when set.
    eng::Ref<eng::SceneObject> tutorialSelector;
    eng::Ref<eng::SceneObject> guidancePanel;
    ObjectTemplate offScreenIndicatorObject = DefaultOffScreenIndicatorObject();

    void InstallBindings(eng::Container& container) override;
    static const std::vector<Step>& Steps();

    static ObjectTemplate DefaultMapItemObject();
    static ObjectTemplate DefaultGameLayerObject();
    static ObjectTemplate DefaultReticleObject();
    static ObjectTemplate DefaultDragTrailObject();
    static ObjectTemplate DefaultCreatureContainerObject();
    static ObjectTemplate DefaultActivedBuffItemObject();
    static ObjectTemplate DefaultGridMenuButtonObject();
    static ObjectTemplate DefaultLevelIndicatorObject();
    static ObjectTemplate DefaultRewardIconUITemplateObject();
    static ObjectTemplate DefaultToolTipObject();
    static ObjectTemplate DefaultTapAgainToConfirmPopupObject();
    static ObjectTemplate DefaultOffScreenIndicatorObject();
};

}  // namespace VerrinGamePlatform::Installers
