// The seed page built by code: the free pack (picture, glow, bar, texts, claim and video buttons and the
// cooldown group), the basic and premium packs with their counts and open and buy buttons, the one
// spend-protection catcher and the row of five seed items.
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventSeedItem.h"
#include "platform/UI/MiniEventSeedPage.h"

namespace VerrinGamePlatform::UI {

namespace {

// Pictures take no taps: with raycastTarget off, one that lies over a button lets the tap through
// to it.
eng::Image& SeedPageImage(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                          eng::Vector2 size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

eng::RichLabel& SeedPageLabel(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {400.0f, 70.0f}).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

// The Image goes on the button's own object and keeps its default raycastTarget, unlike those from
// SeedPageImage. SeedPageInterfaceButton relies on this Image being there.
eng::Button& SeedPageButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {260.0f, 110.0f});
    object.addComponent<eng::Image>();
    return object.addComponent<eng::Button>();
}

InterfaceButton& SeedPageInterfaceButton(eng::SceneObject& parent, const std::string& name,
                                         eng::Vector2 anchor) {
    eng::Button& button = SeedPageButton(parent, name, anchor);
    eng::SceneObject& object = button.sceneObject();
    auto& look = object.addComponent<InterfaceButton>();
    // The dereference needs no check, since SeedPageButton has just added an Image to this same
    // object.
    look.background = *object.getComponent<eng::Image>();
    look.costLabel = SeedPageLabel(object, "Cost", {0.6f, 0.5f});
    // The anchor's y of -0.3 lies outside the button's own rect: with a height of 110 that is 33
    // units past its edge.
    look.externalLabel = SeedPageLabel(object, "Label", {0.5f, -0.3f});
    eng::SceneObject& cancel = eng::UiBuilder::makeRect(object, "Cancel", {0.5f, 0.5f}, {260.0f, 110.0f});
    look._cancelFill = cancel.addComponent<eng::Image>();
    // The cancel look covers the full 260 by 110 of the button, so it has to start inactive or it
    // would hide the normal look.
    cancel.setActive(false);
    look._cancelContainer = cancel;
    return look;
}

}  // namespace

// Makes the elements and fills the page's Refs, but connects no click and reads no rules. The page
// component sits on the outer object, while all that the player sees except the background hangs
// under the block. The five seed items at the end spread evenly over the width, at x 0.1, 0.3,
// 0.5, 0.7 and 0.9.
MiniEventSeedPage& MiniEventSeedPage::Build(eng::SceneObject& parent) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, "SeedPage", {0.5f, 0.5f}, {1000.0f, 1300.0f});
    object.addComponent<eng::Image>();
    auto& page = object.addComponent<MiniEventSeedPage>();
    eng::SceneObject& block =
        eng::UiBuilder::makeRect(object, "SeedPageBlock", {0.5f, 0.5f}, {1000.0f, 1300.0f});
    page.PageBlocks.push_back(block);

    // The free pack.
    page.FreeSeedPackIconGlow =
        SeedPageImage(block, "FreePackGlow", {0.25f, 0.8f}, {320.0f, 320.0f}).sceneObject();
    // Shares the glow's anchor and is smaller, 240 against 320, which leaves a rim of 40 units of
    // glow on each side.
    page.FreeSeedPackIcon = SeedPageImage(block, "FreePackIcon", {0.25f, 0.8f}, {240.0f, 240.0f});
    eng::SceneObject& bar =
        eng::UiBuilder::makeRect(block, "FreePackSlider", {0.65f, 0.82f}, {500.0f, 40.0f});
    page.FreePackSlider = bar.addComponent<eng::Slider>();
    page.FreePackDesc = SeedPageLabel(block, "FreePackDesc", {0.65f, 0.88f});
    page.FreePackCountingLabel = SeedPageLabel(block, "FreePackCountingLabel", {0.65f, 0.76f});
    page.ButtonClaimFreePack = SeedPageButton(block, "ButtonClaimFreePack", {0.65f, 0.7f});
    // The claim button, the PackInCD group and the video button share one place and size. Only
    // PackInCD starts active, so the page opens in its waiting look until a refresh decides
    // otherwise.
    page.ButtonClaimFreePack.get()->sceneObject().setActive(false);
    eng::SceneObject& waiting = eng::UiBuilder::makeRect(block, "PackInCD", {0.65f, 0.7f}, {260.0f, 110.0f});
    SeedPageImage(waiting, "Lock", {0.5f, 0.5f}, {80.0f, 80.0f});
    page.PackInCD = waiting;
    InterfaceButton& video = SeedPageInterfaceButton(block, "ButtonVideoHurry", {0.65f, 0.7f});
    video.isVideoHurryButton = true;
    video.sceneObject().setActive(false);
    page.ButtonVideoHurry = video;

    // The owned packs.
    struct PackRow {
        const char* name;
        float x;
        // The Refs are held by reference, so that assigning to a row in the loop below fills the
        // page's own field. A plain Ref here would leave the page's fields empty.
        eng::Ref<eng::Image>& icon;
        eng::Ref<eng::RichLabel>& count;
        eng::Ref<eng::Button>& open;
        eng::Ref<InterfaceButton>& buy;
    };
    PackRow rows[] = {
        {"SeedPackA", 0.3f, page.SeedPackAIcon, page.OwnedSeekPackANum, page.ButtonUseSeedPackA,
         page.InterfaceButtonBuyPackA},
        {"SeedPackB", 0.7f, page.SeedPackBIcon, page.OwnedSeekPackBNum, page.ButtonUseSeedPackB,
         page.InterfaceButtonBuyPackB},
    };
    for (PackRow& row : rows) {
        // The row's name is the stem of its objects' names: SeedPackA gives SeedPackAIcon,
        // SeedPackANum, ButtonUseSeedPackA and ButtonBuySeedPackA.
        const std::string name = row.name;
        row.icon = SeedPageImage(block, name + "Icon", {row.x, 0.5f}, {260.0f, 300.0f});
        row.count = SeedPageLabel(block, name + "Num", {row.x + 0.1f, 0.42f});
        row.open = SeedPageButton(block, "ButtonUse" + name, {row.x, 0.33f});
        // The buy button lies exactly where the open button does, and neither is hidden here, so
        // the page's own code has to choose which one shows.
        row.buy = SeedPageInterfaceButton(block, "ButtonBuy" + name, {row.x, 0.33f});
    }
    // One catcher serves both buy buttons. At 1080 by 1920 it reaches past the 1000 by 1300 block
    // on all sides, by 40 units left and right and 310 above and below, so taps beside the page
    // meet it too.
    eng::SceneObject& catcher =
        eng::UiBuilder::makeRect(block, "SpendProtectionButton", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // Alpha 0 keeps the catcher unseen while its Image still gives the button an area.
    catcher.addComponent<eng::Image>().color.a = 0.0f;
    page.SpendProtectionButton = catcher.addComponent<eng::Button>();
    catcher.setActive(false);

    // The seeds.
    for (int seed = 0; seed < 5; ++seed)
        page.OwnedSeeds.push_back(MiniEventSeedItem::Build(block,
                                                           std::string("SeedItem") + std::to_string(seed),
                                                           {0.1f + 0.2f * static_cast<float>(seed), 0.12f}));
    // Hidden last, once everything is in place; the caller gets the page inactive and has to show
    // it.
    object.setActive(false);
    return page;
}

}  // namespace VerrinGamePlatform::UI
