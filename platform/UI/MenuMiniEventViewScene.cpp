// The mini-event menu's scene, built by code: the two backings (the full-screen one takes presses
// around the menu), the title, the two pages with a block each, the tab and deals buttons with their
// badges, the milestone block, the prestige text, the complete badge, the close button, the how-to-play
// button with its panel (a page per event family) and the reveal panel over everything; the scene's own
// container binds the view.
#include <memory>
#include <string>
#include <utility>

#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuMiniEventViewInstaller.h"
#include "platform/Tutorials/GuidanceMiniEventMenu.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventGiftMilestoneBlock.h"
#include "platform/UI/MiniEventHowToPlayPanel.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventPage.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventSeedItem.h"
#include "platform/UI/MiniEventSeedPage.h"
#include "platform/UI/MiniEventSpecialRewardBlock.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/ScaleUIOscillatorComponent.h"

namespace VerrinGamePlatform::UI {

namespace {

using Press = void (MenuMiniEventView::*)();

eng::Button& MenuButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                        eng::Vector2 size) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, size);
    object.addComponent<eng::Image>();
    return object.addComponent<eng::Button>();
}

// A button running one of the view's presses while the view lives.
eng::Button& ViewButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                        MenuMiniEventView& view, Press press) {
    eng::Button& button = MenuButton(parent, name, anchor, {160.0f, 120.0f});
    const eng::Ref<MenuMiniEventView> held(&view);
    button.onClick += [held, press] {
        if (MenuMiniEventView* shown = held.get()) (shown->*press)();
    };
    return button;
}

eng::RichLabel& Text(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                     eng::Vector2 size) {
    auto& label = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

// A badge in a button's corner.
eng::Ref<eng::SceneObject> Badge(eng::Button& button) {
    eng::SceneObject& badge =
        eng::UiBuilder::makeRect(button.sceneObject(), "Attention", {1.0f, 1.0f}, {48.0f, 48.0f});
    badge.addComponent<eng::Image>().raycastTarget = false;
    return badge;
}

// A hidden marker of the menu's guidance over an object, taking no presses.
eng::Ref<eng::SceneObject> GuidanceMarker(eng::SceneObject& over, const std::string& name,
                                          eng::Vector2 anchor, eng::Vector2 size) {
    eng::SceneObject& marker = eng::UiBuilder::makeRect(over, name, anchor, size);
    marker.addComponent<eng::Image>().raycastTarget = false;
    marker.setActive(false);
    return marker;
}

// A page's lasting guidance, on its block so it listens while the block shows, with its own pulsing
// marker at the corner of the page-switch button under the page (the pages show the button's way each:
// a marker of one page never shows over the other) and, for the garden page, the fertiliser,
// premium-pack and deals markers and a planting hint over each seed item.
Tutorials::GuidanceMiniEventMenu& AddGuidance(MiniEventPage& page,
                                              Tutorials::GuidanceMiniEventMenu::MiniEventTabType type) {
    eng::SceneObject& block = *page.PageBlocks.front().get();
    auto& guidance = block.addComponent<Tutorials::GuidanceMiniEventMenu>();
    guidance._miniEventPageType = type;
    // The block is the page's size, the switch button just below its foot.
    guidance._changeTabButtonAttentionObject =
        GuidanceMarker(block, "TabGuidanceAttention", {0.64f, -0.01f}, {48.0f, 48.0f});
    guidance._tabButtonUIOscillator =
        guidance._changeTabButtonAttentionObject.get()->addComponent<ScaleUIOscillatorComponent>();
    return guidance;
}

}  // namespace

MenuMiniEventView& MenuMiniEventView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuMiniEventView>();

    eng::Button& backing =
        ViewButton(root, "FullScreenBacking", {0.5f, 0.5f}, view, &MenuMiniEventView::HandleBackingPressed);
    backing.sceneObject().getComponent<eng::UiRect>()->setSizeDelta({1080.0f, 1920.0f});
    view._fullScreenBackingObject = backing.sceneObject();
    view.BackingImagePanel = *backing.sceneObject().getComponent<eng::UiRect>();
    view._backGroundImage = *backing.sceneObject().getComponent<eng::Image>();
    eng::Button& standard =
        ViewButton(root, "StandardBacking", {0.5f, 0.5f}, view, &MenuMiniEventView::HandleBackingPressed);
    standard.sceneObject().getComponent<eng::UiRect>()->setSizeDelta({1080.0f, 1920.0f});
    standard.sceneObject().setActive(false);
    view._standardMenuBackingObject = standard.sceneObject();

    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1040.0f, 1800.0f});
    view.rootContainer = content;
    view._titleText = Text(content, "Title", {0.5f, 0.96f}, {800.0f, 100.0f});
    MiniEventGardenPage& garden = MiniEventGardenPage::Build(content, "GardenPage");
    view.GardenPage = garden;
    MiniEventRewardPage& reward = MiniEventRewardPage::Build(content, "RewardPage");
    view.RewardPage = reward;
    // The seed page, shown over the garden page by its host.
    MiniEventSeedPage& seedPage = MiniEventSeedPage::Build(content);
    garden.SetSeedPage(&seedPage);

    // The view binds the tab and deals buttons itself.
    eng::Button& tab = MenuButton(content, "ChangeTabButton", {0.5f, 0.12f}, {300.0f, 120.0f});
    view.ChangeTabButton = tab;
    view.ChangeTabText = Text(content, "ChangeTabText", {0.5f, 0.12f}, {300.0f, 80.0f});
    eng::Button& gardenDeals = MenuButton(content, "GardenDealsButton", {0.15f, 0.04f}, {200.0f, 120.0f});
    view.GardenDealsButton = gardenDeals;
    view.GardenDealsAttention = Badge(gardenDeals);
    eng::Button& spiritDeals = MenuButton(content, "SpiritDealsButton", {0.85f, 0.04f}, {200.0f, 120.0f});
    view.SpiritDealsButton = spiritDeals;
    view.SpiritDealsAttention = Badge(spiritDeals);

    // The lasting guidance of each page.
    using Tab = Tutorials::GuidanceMiniEventMenu::MiniEventTabType;
    Tutorials::GuidanceMiniEventMenu& gardenGuidance = AddGuidance(garden, Tab::Garden);
    gardenGuidance._fadeInSeedGuidance = true;
    if (eng::Button* fertilise = garden.ButtonUseFertiliser.get())
        gardenGuidance._fertiliserButtonAttentionObject =
            GuidanceMarker(fertilise->sceneObject(), "GuidanceAttention", {1.0f, 1.0f}, {48.0f, 48.0f});
    if (eng::Button* premium = garden.buttonUseSeedPackPremium.get())
        gardenGuidance._premiumSeedBagButtonAttentionObject =
            GuidanceMarker(premium->sceneObject(), "GuidanceAttention", {1.0f, 1.0f}, {48.0f, 48.0f});
    gardenGuidance._specialDealsButtonAttentionObject =
        GuidanceMarker(gardenDeals.sceneObject(), "GuidanceAttention", {0.0f, 1.0f}, {48.0f, 48.0f});
    for (const eng::Ref<MiniEventSeedItem>& seed : garden.OwnedSeeds)
        if (MiniEventSeedItem* item = seed.get())
            gardenGuidance._seedPlantingGuidanceObjectArray.push_back(
                GuidanceMarker(item->sceneObject(), "PlantingHint", {0.5f, 0.5f}, {160.0f, 160.0f}));
    Tutorials::GuidanceMiniEventMenu& rewardGuidance = AddGuidance(reward, Tab::Reward);

    MiniEventGiftMilestoneBlock& milestones = MiniEventGiftMilestoneBlock::Build(content, "GiftMilestoneBlock");
    view.GiftMilestoneBlock = milestones;
    eng::RichLabel& prestige = Text(content, "PrestigeText", {0.5f, 0.9f}, {600.0f, 70.0f});
    prestige.sceneObject().setActive(false);
    view._prestigeMultiplierTexts.push_back(prestige);
    eng::SceneObject& complete =
        eng::UiBuilder::makeRect(content, "CompleteBadge", {0.85f, 0.93f}, {120.0f, 120.0f});
    complete.addComponent<eng::Image>().raycastTarget = false;
    complete.setActive(false);
    view._completeBadge = complete;
    ViewButton(content, "CloseButton", {0.93f, 0.97f}, view, &MenuMiniEventView::OnButtonCloseClicked);

    // The how-to-play panel over the page, opened by its button and closed by its own.
    eng::SceneObject& howTo =
        eng::UiBuilder::makeRect(content, "HowToPlayPanel", {0.5f, 0.5f}, {1000.0f, 1400.0f});
    howTo.addComponent<eng::Image>();
    auto& howToPanel = howTo.addComponent<MiniEventHowToPlayPanel>();
    for (const auto& [type, name] : {std::pair{Data::MiniEventType::Garden, "Garden"},
                                     std::pair{Data::MiniEventType::Capture, "Capture"},
                                     std::pair{Data::MiniEventType::Customer, "Customer"}})
        howToPanel._howToPlayPanelLookup.push_back(
            {type, eng::UiBuilder::makeRect(howTo, std::string("HowToPlay") + name, {0.5f, 0.5f},
                                            {1000.0f, 1300.0f})});
    const eng::Ref<MiniEventHowToPlayPanel> heldHowTo(&howToPanel);
    MenuButton(howTo, "HowToPlayCloseButton", {0.93f, 0.97f}, {120.0f, 120.0f}).onClick += [heldHowTo] {
        if (MiniEventHowToPlayPanel* shown = heldHowTo.get()) shown->ActivateHowToPlayPanel(false);
    };
    MenuButton(content, "HowToPlayButton", {0.07f, 0.97f}, {120.0f, 120.0f}).onClick += [heldHowTo] {
        if (MiniEventHowToPlayPanel* shown = heldHowTo.get()) shown->ActivateHowToPlayPanel(true);
    };

    // The reveal panel over the menu.
    view.OpenPackAnimPanel = MiniEventOpenPackAnim::Build(root);

    auto installer = std::make_unique<Installers::MenuMiniEventViewInstaller>();
    installer->view = root;
    installer->howToPlayPanel = howTo;
    installer->seedPage = seedPage.sceneObject();
    installer->gardenPage = garden.sceneObject();
    installer->rewardPage = reward.sceneObject();
    installer->specialRewardBlock = reward.SpecialRewardBlock.get()->sceneObject();
    installer->specialRewardPanel = reward.SpecialRewardPanel.get()->sceneObject();
    installer->giftMilestoneBlock = milestones.sceneObject();
    auto& context = root.addComponent<MenuSceneContext>();
    context.Install(std::move(installer));
    // The guidance takes its services from the scene's container once it is built.
    if (eng::Container* scene = context.SceneContainer())
        for (Tutorials::GuidanceMiniEventMenu* guidance : {&gardenGuidance, &rewardGuidance})
            scene->inject(*guidance);
    return view;
}

}  // namespace VerrinGamePlatform::UI
