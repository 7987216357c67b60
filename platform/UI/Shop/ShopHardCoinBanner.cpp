/*
 * Builds the banner and, at injection, stores the localisation provider before the title is looked
 * up, since the lookup goes through it.
 */
#include "platform/UI/Shop/ShopHardCoinBanner.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void ShopHardCoinBanner::BuildTemplate(eng::SceneObject& object) {
    BuildBanner(object, object.addComponent<ShopHardCoinBanner>());
}

void ShopHardCoinBanner::Init(ILocalisationProvider* localisationManager) {
    _localisationManager = localisationManager;
    SetTitle(Text(TITLE_TEXT));
}

}  // namespace VerrinGamePlatform::UI
