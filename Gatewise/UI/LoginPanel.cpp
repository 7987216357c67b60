/*
 * Copies the look held in a config onto the panel's background, title and description at start; a
 * missing config or part is skipped and keeps its look.
 */
#include "Gatewise/UI/LoginPanel.h"

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace Gatewise::UI {

void LoginPanel::onStart() {
    if (!ignoreConfig) UpdateButtonFromConfig();
}

// Only onStart checks ignoreConfig, so a direct call applies the config regardless.
void LoginPanel::UpdateButtonFromConfig() {
    if (!config) return;
    if (eng::Image* image = background.get()) image->sprite = config->backgroundSprite;
    if (eng::RichLabel* title = titleLabel.get()) {
        title->setFont(config->titleFontAsset);
        title->sharedMaterial = config->titleFontMat;
    }
    if (eng::RichLabel* desc = descLabel.get()) {
        desc->setFont(config->descFontAsset);
        desc->sharedMaterial = config->descFontMat;
    }
}

}  // namespace Gatewise::UI
