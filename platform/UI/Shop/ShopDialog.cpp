/*
 * Builds the shop dialog's scene in code and starts its entrance. BuildScene makes a root with the
 * view and its animator, a blocker behind a frame, and two panels inside the frame, then hands the
 * created parts to the view and the panels through references. Both panels start inactive, so one
 * has to be activated before the dialog shows any content. StartView leaves the timing of the
 * entrance to a routine from the base view.
 */
#include "platform/UI/Shop/ShopDialog.h"

#include <memory>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

void ShopDialog::StartView() {
    startRoutine(EnterAfterLayout(*this, _initialBlockerAlpha, _blockerEaseIn));
}

namespace {

eng::RichLabel& ShopDialogLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    return eng::UiBuilder::makeRect(parent, name, anchor, {300, 80}).addComponent<eng::RichLabel>();
}

// Returns the button component; callers reach the object it sits on through sceneObject(), as the
// hire offers do to attach their price labels.
eng::Button& ShopDialogButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {260, 110});
    object.addComponent<eng::Image>();
    return object.addComponent<eng::Button>();
}

// A pile of soft currency drawn larger the more it holds: only its size tells the piles apart here.
std::shared_ptr<eng::Sprite> ShopDialogPile(int index) {
    // Index 0 gives a side of 120 and index 3 gives 210. Sides are whole numbers here, so the cast
    // to pixels loses nothing and the sprite's rectangle covers the whole texture.
    const float side = 120.0f + 30.0f * static_cast<float>(index);
    eng::SpriteDefinition definition;
    // Names count from 1 while the index counts from 0, so the first pile is "SCPile_1".
    definition.name = "SCPile_" + std::to_string(index + 1);
    definition.rect = {0, 0, side, side};
    const int pixels = static_cast<int>(side);
    return std::make_shared<eng::Sprite>(definition,
                                         std::make_shared<eng::Texture>("ShopDialog", pixels, pixels));
}

}  // namespace

ShopDialog& ShopDialog::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<ShopDialog>();
    // The press outside the dialog: a full-screen blocker behind the frame.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "Blocker", {0.5f, 0.5f}, {4000, 4000});
    // The base view's blocker must point at this image, as the entrance fades it; the alpha of 0.6
    // leaves the scene behind dimly visible.
    view.blocker = shade.addComponent<eng::Image>();
    view.blocker.get()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    shade.addComponent<eng::Button>();
    eng::SceneObject& frame = eng::UiBuilder::makeRect(root, "RootContainer", {0.5f, 0.5f}, {900, 700});
    view.rootContainer = frame;
    frame.addComponent<eng::Image>().raycastTarget = false;
    // The frame grows in and shrinks out over the blocker's fades.
    auto& animator = root.addComponent<UIAnimator>();
    animator._animationInType = UIAnimator::AnimationIn::ScaleIn;
    animator._animationOutType = UIAnimator::AnimationOut::ScaleOut;
    animator._parentCanvas = root.getComponent<eng::Canvas>();
    // The animator sits on the root but moves only the frame, so the blocker keeps its full size
    // while the frame scales.
    animator._movementHolder = frame.getComponent<eng::UiRect>();
    view.Animator = animator;

    eng::SceneObject& exchange = eng::UiBuilder::makeRect(frame, "HC2SC", {0.5f, 0.5f}, {900, 700});
    auto& panel = exchange.addComponent<HC2SCDialog>();
    view.HC2SC = panel;
    panel.ExchangeSlide = eng::UiBuilder::makeRect(exchange, "ExchangeSlide", {0.5f, 0.4f}, {600, 60})
                              .addComponent<eng::Slider>();
    panel.HCLabel = ShopDialogLabel(exchange, "HCLabel", {0.3f, 0.6f});
    panel.SCLabel = ShopDialogLabel(exchange, "SCLabel", {0.7f, 0.6f});
    panel.BuyButton = ShopDialogButton(exchange, "BuyButton", {0.5f, 0.15f});
    auto& pile = eng::UiBuilder::makeRect(exchange, "CurrencyImage", {0.7f, 0.8f}, {120, 120})
                     .addComponent<eng::Image>();
    // The picture is decoration and should not catch presses.
    pile.raycastTarget = false;
    panel.CurrencyImage = pile;
    // The order of the list carries the meaning: later entries are larger piles, so new ones must
    // be added in rising size.
    for (int i = 0; i < CurrencyPiles; ++i) panel.CurrencyImages.push_back(ShopDialogPile(i));
    // Deactivated only after its parts are in place; the hire panel below follows the same
    // pattern.
    exchange.setActive(false);

    eng::SceneObject& hire = eng::UiBuilder::makeRect(frame, "Glowbug", {0.5f, 0.5f}, {900, 700});
    auto& glowbug = hire.addComponent<GlowbugDialog>();
    view.Glowbug = glowbug;
    for (int i = 0; i < GlowbugOffers; ++i) {
        // Three offers land at 0.2, 0.5 and 0.8 of the panel's width. A fourth would land at 1.1,
        // outside it, so raising GlowbugOffers needs a new spacing.
        const float x = 0.2f + 0.3f * static_cast<float>(i);
        eng::Button& button = ShopDialogButton(hire, "HireButton_" + std::to_string(i + 1), {x, 0.3f});
        // Buttons and price labels are added in the same pass, so the same index in both lists
        // belongs to one offer.
        glowbug.WMSAHireButtons.emplace_back(button);
        glowbug.WMSAHirePriceLabels.emplace_back(
            ShopDialogLabel(button.sceneObject(), "Price", {0.5f, 0.5f}));
    }
    hire.setActive(false);
    return view;
}

}  // namespace VerrinGamePlatform::UI
