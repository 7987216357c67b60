/*
 * Gives the ad-token banner its title, with the shop's currency symbol formatted into the
 * localised text. Init stores the two services Setup reads, so it has to run first.
 */
#include "platform/UI/Shop/ShopAdTokenBanner.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "platform/Managers/ShopManager.h"

namespace VerrinGamePlatform::UI {

void ShopAdTokenBanner::BuildTemplate(eng::SceneObject& object) {
    BuildBanner(object, object.addComponent<ShopAdTokenBanner>());
}

void ShopAdTokenBanner::Init(ILocalisationProvider* localisationManager, Managers::ShopManager* shopManager) {
    _localisationManager = localisationManager;
    _shopManager = shopManager;
}

void ShopAdTokenBanner::Setup() {
    // Without a shop manager the symbol is an empty string, and the title is still set.
    const std::string sign = _shopManager != nullptr ? _shopManager->CurrencySymbol() : std::string();
    SetTitle(eng::format(Text(TITLE_TEXT), sign));
}

}  // namespace VerrinGamePlatform::UI
