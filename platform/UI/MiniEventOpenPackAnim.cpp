/*
 * Plays the opening of a seed pack or gift and throws its rewards to their slots. A showing stores
 * the reward list, derives ray looks and slots from it, then sets up the look and the icons; these
 * lists share one index per reward. Taps drive the state from IDLE through OPENING to OPENED, and
 * from there through CLOSING to CLOSED. The timed steps are routines of this component, which a
 * new showing stops before it changes the shared lists. The caller's action is held until a close
 * has finished, and is dropped if the panel is hidden or shown anew before that.
 */
#include "platform/UI/MiniEventOpenPackAnim.h"

#include <cmath>
#include <numbers>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Logging/Log.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/SkeletalPackAnimator.h"

namespace VerrinGamePlatform::UI {

namespace {

using Category = Enumerations::SheetItemCategories;
using Managers::MessageIDs;
using Managers::MessagePost;

// The order must match the rarities table in GetRaysAttributes, which is read with the same index;
// a new name also needs the loop bound there raised.
constexpr const char* kRevealSeedNames[] = {"common", "uncommon", "rare", "epic", "legendary"};
// Despite the name these two bound the sparkles' speed modifier, not a length or a lifetime.
constexpr float kSparkleLengthMin = 800.0f;
constexpr float kSparkleLengthMax = 1000.0f;

// Wraps an engine ease as a plain function of progress, the form in which AnimateScaleToPointIn
// takes its curves.
RewardIconUITemplate::Easement RevealEase(eng::Ease ease) {
    return [ease](float progress) { return eng::evaluateEase(ease, progress, 1.0f, 0.0f); };
}

void RevealShow(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

template <class T>
void RevealShowOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

// An icon like the first: the same parts, pictures and sizes, beside it.
RewardIconUITemplate& CloneIcon(const RewardIconUITemplate& first, int index) {
    // A first icon without a parent becomes the parent of its own copies, hence the cast.
    eng::SceneObject& parent = first.sceneObject().parent() != nullptr
                                   ? *first.sceneObject().parent()
                                   : const_cast<eng::SceneObject&>(first.sceneObject());
    eng::SceneObject& object = parent.createChild(first.sceneObject().name() + "_" + std::to_string(index));
    auto& rect = object.addComponent<eng::UiRect>();
    if (const eng::UiRect* model = first.sceneObject().getComponent<eng::UiRect>())
        rect.setSizeDelta(model->sizeDelta());
    auto& icon = object.addComponent<RewardIconUITemplate>();
    // A part the first icon lacks gives an empty reference, so the copy lacks it too and the later
    // null checks skip it.
    const auto image = [&object](const eng::Ref<eng::Image>& model) -> eng::Ref<eng::Image> {
        const eng::Image* shown = model.get();
        if (shown == nullptr) return {};
        eng::SceneObject& made = object.createChild(shown->sceneObject().name());
        auto& madeRect = made.addComponent<eng::UiRect>();
        if (const eng::UiRect* size = shown->sceneObject().getComponent<eng::UiRect>())
            madeRect.setSizeDelta(size->sizeDelta());
        auto& picture = made.addComponent<eng::Image>();
        picture.sprite = shown->sprite;
        // Set to false whatever the model has, so that an icon lying over the tap buttons does not
        // take their taps.
        picture.raycastTarget = false;
        return picture;
    };
    icon._backing = image(first._backing);
    icon.rays = image(first.rays);
    icon.secondaryRays = image(first.secondaryRays);
    icon.glow = image(first.glow);
    icon.icon = image(first.icon);
    // The label's text is not copied; SetUpIcon hands each icon its own.
    if (const eng::RichLabel* label = first.label.get()) {
        eng::SceneObject& made = object.createChild(label->sceneObject().name());
        made.addComponent<eng::UiRect>();
        auto& text = made.addComponent<eng::RichLabel>();
        text.raycastTarget = false;
        icon.label = text;
    }
    icon.rotatingRays = first.rotatingRays;
    return icon;
}

// Holds the icon by reference and looks it up again after the load, since the icon may be
// destroyed while the picture is on its way.
eng::Task<> LoadIconSprite(eng::Ref<RewardIconUITemplate> held, Sprites::AssetLoader::SpriteTask load) {
    std::shared_ptr<eng::Sprite> sprite;
    try {
        // Cancellation is passed on rather than logged, as it is no failure of the picture; other
        // errors end here with a warning.
        sprite = co_await load;
    } catch (const eng::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // The icon keeps the picture it had.
        eng::logWarning(std::string("[MiniEventOpenPackAnim] A reward picture did not load: ") +
                        error.what());
        co_return;
    }
    // An empty result leaves the present picture in place instead of blanking the icon.
    if (sprite == nullptr) co_return;
    if (RewardIconUITemplate* icon = held.get())
        if (eng::Image* image = icon->Icon()) image->sprite = std::move(sprite);
}

}  // namespace

// _anim starts as pack A's clips, and SetUpLook replaces it on each showing. Members are
// initialised in the order of their declaration, so _anim must stay declared after _animPackA.
MiniEventOpenPackAnim::MiniEventOpenPackAnim()
    : _animPackA{"ClosedIdle_PackA", "Opening_PackA", "Close_PackA"},
      _animPackB{"ClosedIdle_PackB", "Opening_PackB", "Close_PackB"},
      _animGift{"ClosedIdle_Gift", "OpeningGift", "CloseGift"},
      _anim(_animPackA) {}

// Each of the four may be null, and the uses check for it: without them texts show their keys,
// rewards get the gift glow, the opening is silent and no pictures are loaded.
void MiniEventOpenPackAnim::Init(ILocalisationProvider* localisationManager, Data::Reference* reference,
                                 IAudioController* audioController, Sprites::AssetLoader* assetLoader) {
    _localisationManager = localisationManager;
    _reference = reference;
    _audioController = audioController;
    _assetLoader = assetLoader;
}

// ---- Showing ----

void MiniEventOpenPackAnim::ShowMiniEventRewardPanel(RewardType rewardType,
                                                     std::vector<std::string> rewardList,
                                                     std::function<void()> OnAnimFinished, int packCount) {
    // An empty list returns before anything is touched: a showing under way goes on, and the
    // action passed in is not run.
    if (rewardList.empty()) return;
    // A showing still running is dropped, without its action: this one starts afresh.
    _onAnimFinished = nullptr;
    // Stops the pending steps of the last showing first; a late one would throw rewards by the new
    // list or mark the new pack as opened.
    stopAllRoutines();
    KillEffects();
    // Handlers add up, so without the clearing a second showing would answer each tap twice. This
    // also puts back the background handler that Opened removes for seed packs.
    for (const eng::Ref<eng::Button>* held : {&BackingButton, &TapButton})
        if (eng::Button* button = held->get()) button->onClick.clear();
    if (eng::Button* backing = BackingButton.get())
        backing->onClick += eng::bind(this, &MiniEventOpenPackAnim::OnBackgroundTapped);
    if (eng::Button* pack = TapButton.get())
        pack->onClick += eng::bind(this, &MiniEventOpenPackAnim::OnPackTapped);
    _rewardList = std::move(rewardList);
    _onAnimFinished = std::move(OnAnimFinished);

    // One entry per reward in list order. This and the slots must be ready before SetUpLook, whose
    // icon setup reads both by index.
    _raysAttributes.clear();
    for (const std::string& item : _rewardList) _raysAttributes.push_back(GetRaysAttributes(item));
    BuildContentSlots();

    _packCount = packCount;
    _rewardType = rewardType;
    RevealShow(closeMenuButtonObject, false);
    if (eng::RichLabel* count = packCountDisplayText.get()) {
        // packCount is the number of packs left after this one, so 2 shows "x3". A negative count
        // or the largest int hides the label, which also keeps the + 1 from overflowing.
        const bool shown = packCount >= 0 && packCount < 2147483647;
        count->text = shown ? "x" + std::to_string(packCount + 1) : std::string();
        count->sceneObject().setActive(shown);
    }
    SetUpLook();
    // Must follow SetUpLook, which chooses the clip set.
    if (eng::ClipPlayer* clips = PackAnim.get()) clips->play(_anim.IDLE);
    SetTapText("TAP_TO_OPEN");
    _packState = PackStates::IDLE;
    // KillEffects hid both buttons above, so they have to be switched on again for the new
    // showing.
    RevealShowOf(BackingButton, true);
    RevealShowOf(TapButton, true);
    sceneObject().setActive(true);
    // Sent last, so listeners find the panel active, in IDLE and fully set up.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnOpenPackAnimOpened);
}

// Reads the object's own flag, so it stays true while a parent is hidden; ClosePanelSequence asks
// for the whole hierarchy instead.
bool MiniEventOpenPackAnim::IsAnimPanelActive() const {
    return sceneObject().activeSelf();
}

eng::Vector3 MiniEventOpenPackAnim::TapPosition() const {
    const eng::Button* pack = TapButton.get();
    return pack != nullptr ? pack->sceneObject().transform().localPosition() : eng::Vector3{};
}

// Sets clips, delays, light, sparkles and visible objects by reward type, then places the icons.
// Both branches also hide the other kind's objects, because a showing replaced midway never
// reached the hiding in ClosePanel.
void MiniEventOpenPackAnim::SetUpLook() {
    const eng::Vector3 tap = TapPosition();
    eng::Vector3 column = tap;
    eng::Vector3 start;
    SpriteRef columnSprite;
    if (SeedPack()) {
        const bool premium = _rewardType == RewardType::SEEDPACK_B;
        _showText = false;
        _showRays = true;
        _scaleRays = false;
        _anim = premium ? _animPackB : _animPackA;
        _delayContent = 0.5f;
        // With a skeletal animator the PackA and PackB objects stay hidden and the rewards wait
        // 1.0 s instead of 0.5 s.
        if (SkeletalPackAnimator* animator = _skeletalPackAnimationHandler.get()) {
            if (premium)
                animator->SetPremiumPackSkin();
            else
                animator->SetBasicPackSkin();
            _delayContent = 1.0f;
            animator->sceneObject().setActive(true);
            animator->PlayPreOpenIdleAnimation();
            RevealShow(PackA, false);
            RevealShow(PackB, false);
        } else {
            RevealShow(PackA, !premium);
            RevealShow(PackB, premium);
        }
        columnSprite = premium ? specialGiftLight : normalGiftLight;
        RevealShow(Gift, false);
        _columnWidth = 1.0f;
        start = {0.0f, 150.0f, 0.0f};
        // Comes after the animator branch because that may raise _delayContent; the sparkles must
        // start with the rewards.
        PrepareSparkles(column + eng::Vector3{0.0f, 150.0f, 0.0f}, _delayContent, true, false, false);
    } else {
        _showText = true;
        _showRays = true;
        _scaleRays = false;
        _anim = _animGift;
        RevealShow(PackA, false);
        RevealShow(PackB, false);
        RevealShowOf(_skeletalPackAnimationHandler, false);
        RevealShow(Gift, true);
        SetGiftOpen(false);
        // The light stands 100 below the tap button and the sparkles 200 above the light: with the
        // button at y 0, the light is at -100 and the sparkles at 100.
        column = tap + eng::Vector3{0.0f, -100.0f, 0.0f};
        _columnWidth = 1.2f;
        _delayContent = 0.4f;
        start = {0.0f, 200.0f, 0.0f};
        const eng::Vector3 sparkles = column + eng::Vector3{0.0f, 200.0f, 0.0f};
        // The type decides the light and the emitters: an egg milestone uses the second and third,
        // a special reward all three, other gifts the second alone.
        switch (_rewardType) {
            case RewardType::MILESTONE_EGG:
                columnSprite = normalGiftLight;
                PrepareSparkles(sparkles, 0.4f, false, true, true);
                break;
            case RewardType::REWARD_SPECIAL:
                columnSprite = specialGiftLight;
                PrepareSparkles(sparkles, 0.4f, true, true, true);
                break;
            default:
                columnSprite = normalGiftLight;
                PrepareSparkles(sparkles, 0.4f, false, true, false);
                break;
        }
    }
    if (eng::Image* light = LightColumn.get()) {
        light->sceneObject().transform().setLocalPosition(column);
        // Height zero keeps the column unseen until LightUp stretches it; for a gift the starting
        // width is 0.1 * 1.2 = 0.12.
        light->sceneObject().transform().setLocalScale({0.1f * _columnWidth, 0.0f, 1.0f});
        // An unset sprite keeps the one the column already has.
        if (columnSprite != nullptr) light->sprite = columnSprite;
    }
    SetUpRewardContents(start);
}

// Gives scale, alpha, tint, sprite and whether the rays rotate. The category decides first; seeds
// go on to a second choice by rarity. Without a reference the category stays Unknown and the
// reward gets the gift glow.
MiniEventOpenPackAnim::RaysAttributes MiniEventOpenPackAnim::GetRaysAttributes(
    const std::string& item) const {
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    Category category = Category::Unknown;
    if (_reference != nullptr) {
        std::vector<std::string> groups;
        category = _reference->GetCategoryForItem(item, groups);
    }
    switch (category) {
        case Category::Decoration:
        case Category::DecorationNewFormat:
            return {2.0f, 1.0f, white, decorationGlow, true};
        case Category::Egg_ID:
            return {2.25f, 1.0f, white, eggGlow, true};
        case Category::Seed:
            break;
        default:
            return {2.0f, 1.0f, white, giftGlow, false};
    }
    // The rarity is the part before the first underscore, so "rare_x_seed" gives "rare"; an id
    // without an underscore is compared whole.
    const std::string type = item.substr(0, item.find('_'));
    // Holds references to this object's members and lives only for this call; the values are
    // copied into the result.
    struct Rarity {
        const eng::Color& colour;
        const SpriteRef& rays;
        const SpriteRef& fallback;
        float field;
        float scale;
        float alpha;
    };
    // Rows follow the order of kRevealSeedNames.
    const Rarity rarities[] = {
        {ColorCommon, _raysCommon, seedGlowBasic, CommonRayScale, 1.0f, 1.0f},
        {ColorUncommon, _raysUncommon, seedGlowBasic, UnCommonRayScale, 1.0f, 1.0f},
        {ColorRare, _raysRare, seedGlowFancy, RareRayScale, 1.5f, 0.6f},
        {ColorEpic, _raysEpic, seedGlowFancy, EpicRayScale, 1.75f, 0.75f},
        {ColorLegendary, _raysLegendary, seedGlowFancy, LegendaryRayScale, 2.0f, 0.75f},
    };
    for (int seed = 0; seed < 5; ++seed) {
        if (type != kRevealSeedNames[seed]) continue;
        const Rarity& rarity = rarities[seed];
        // A field of zero or more replaces the built-in scale: for rare, a field of -1 gives 1.5
        // and a field of 1.2 gives 1.2. The shared glow stands in for a rarity without its own
        // sprite.
        return {rarity.field >= 0.0f ? rarity.field : rarity.scale, rarity.alpha, rarity.colour,
                rarity.rays != nullptr ? rarity.rays : rarity.fallback, false};
    }
    // A seed whose prefix is none of the five names still gets a plain white glow.
    return {1.0f, 1.0f, white, seedGlowBasic, false};
}

// Computes one position and scale per reward from the size of the ContentSlots area. Without that
// area the size is zero and the slots fall on one point.
void MiniEventOpenPackAnim::BuildContentSlots() {
    _contentSlots.clear();
    const eng::UiRect* area = ContentSlots.get();
    const eng::Vector2 size = area != nullptr ? area->size() : eng::Vector2{};
    const float H = size.y;
    const float W = size.x;
    // With a height of 400 the top row is at 260, the bottom row at 200 and the middle between
    // them at 230.
    TOP_ROW_POS = {0.0f, 0.65f * H, 0.0f};
    BOT_ROW_POS = {0.0f, 0.5f * H, 0.0f};
    ROW_WIDTH = W;
    ROW_HEIGHT = H;
    const int n = static_cast<int>(_rewardList.size());
    const eng::Vector3 middle = (TOP_ROW_POS + BOT_ROW_POS) * 0.5f;
    const eng::Vector3 two{2.0f, 2.0f, 2.0f};
    for (int i = 0; i < n; ++i) {
        // In the circular layout the first reward takes the middle and the rest share a circle
        // round it. For five rewards n - 1 is 4, so they stand at 90, 180, 270 and 360 degrees.
        if (n > 4 && circularContentDisplay) {
            if (i == 0) {
                _contentSlots.emplace_back(middle, two);
                continue;
            }
            const float radius = W / 4.0f;
            const double angle = 360.0 / (n - 1) * i * std::numbers::pi / 180.0;
            _contentSlots.emplace_back(
                middle + eng::Vector3{static_cast<float>(radius * std::cos(angle)),
                                      static_cast<float>(radius * std::sin(angle)), 0.0f},
                two);
            continue;
        }
        // Rewards that fit in the first row get row 0; the later ones count their column from the
        // start of the bottom row.
        const int row = i / MAX_CONTENTS_PER_ROW;
        const int column = row == 0 ? i : i - MAX_CONTENTS_PER_ROW;
        const int inRow = row == 0 ? std::min(n, MAX_CONTENTS_PER_ROW) : n - MAX_CONTENTS_PER_ROW;
        // A reward alone in its row keeps x 0. With a width of 300, three stand at -100, 0 and
        // 100, and two at -75 and 75.
        float x = 0.0f;
        if (inRow == 3) x = W / 3.0f * static_cast<float>(column) - W / 3.0f;
        if (inRow == 2) x = W / 2.0f * static_cast<float>(column) - W / 4.0f;
        // Two rows use the top and bottom heights, while a single row sits at the middle height.
        if (n > MAX_CONTENTS_PER_ROW) {
            _contentSlots.emplace_back(eng::Vector3{x, row == 0 ? TOP_ROW_POS.y : BOT_ROW_POS.y, 0.0f}, two);
        } else {
            // A lone reward is shown larger, at 3 instead of 2.
            const float scale = n == 1 ? 3.0f : 2.0f;
            _contentSlots.emplace_back(eng::Vector3{x, middle.y, 0.0f}, eng::Vector3{scale, scale, scale});
        }
    }
}

// Grows the pool by copying its first icon, so at least one icon must be placed in the layout;
// otherwise nothing is added. The pool is kept between showings and does not shrink.
void MiniEventOpenPackAnim::EnsureIcons(std::size_t count) {
    if (RewardIconList.empty() || RewardIconList.front().get() == nullptr) return;
    while (RewardIconList.size() < count)
        RewardIconList.push_back(
            CloneIcon(*RewardIconList.front().get(), static_cast<int>(RewardIconList.size())));
}

void MiniEventOpenPackAnim::SetUpRewardContents(eng::Vector3 start) {
    EnsureIcons(_rewardList.size());
    _contentStart.assign(_rewardList.size(), start);
    for (std::size_t i = 0; i < RewardIconList.size(); ++i) {
        RewardIconUITemplate* icon = RewardIconList[i].get();
        if (icon == nullptr) continue;
        // Icons left from a longer list are hidden: two rewards after a showing of five switch off
        // the last three.
        icon->sceneObject().setActive(i < _rewardList.size());
        if (i < _rewardList.size()) SetUpIcon(*icon, i, start);
    }
}

// Prepares one icon at its starting point: starts the picture's load, builds the label and sizes
// the rays for the slot. The icon must already exist, and the index must lie within the reward
// list.
void MiniEventOpenPackAnim::SetUpIcon(RewardIconUITemplate& icon, std::size_t index, eng::Vector3 start) {
    const std::string& item = _rewardList[index];
    // Any id containing "egg" counts as an egg here, whatever category the reference gives it.
    const bool egg = item.find("egg") != std::string::npos;
    icon.ResetIcon();
    if (_assetLoader != nullptr) {
        std::string species = item;
        // The egg lookup takes the id without its "egg_" part, so "egg_blue" asks for "blue".
        if (const auto found = species.find("egg_"); found != std::string::npos) species.erase(found, 4);
        // A seed's picture comes from the plant atlas, as the item lookup would take it; asked there
        // directly, a missing picture is this panel's warning rather than the lookup's error.
        const bool seed = item.size() > 5 && item.ends_with("_seed");
        Sprites::AssetLoader::SpriteTask load =
            egg    ? _assetLoader->GetMiniEventEggSprite(species, destroyToken())
            : seed ? _assetLoader->GetMiniEventSeedSprite(item, destroyToken())
                   : _assetLoader->GetItemSprite(item, destroyToken());
        // The load runs on its own and sets the picture when it arrives; until then SetUp below
        // works with whatever picture the icon has.
        Quorrel::Awaiting::Forget(startTask(LoadIconSprite(icon, std::move(load))));
    }
    std::string label;
    // Seed packs turn _showText off, so their labels stay empty.
    if (_showText) {
        label = _reference != nullptr ? _reference->GetLocalisedNameForItem(std::optional<std::string>(item))
                                      : item;
        if (egg)
            label = _localisationManager != nullptr
                        ? _localisationManager->GetString("EGGENTITY_TITLEFORMAT", {label})
                        : label;
    }
    // A reward without a slot is set up at scale 1 and gets no rays.
    const bool slotted = index < _contentSlots.size();
    const eng::Vector3 slotScale = slotted ? _contentSlots[index].second : eng::Vector3{1.0f, 1.0f, 1.0f};
    eng::Image* picture = icon.Icon();
    icon.SetUp(picture != nullptr ? picture->sprite : nullptr, start, label, slotScale);
    if (!_showRays || !slotted || index >= _raysAttributes.size()) return;
    const auto& [scale, alpha, colour, sprite, rotate] = _raysAttributes[index];
    // The rays are given the slot's position, not the start, because they appear where the icon
    // lands.
    icon.SetUpRays(sprite, _contentSlots[index].first, rotate);
    // Ray scales normally multiply the slot's: an egg's 2.25 in a slot of scale 2 gives 4.5. With
    // the flag set the 2.25 is used as it is.
    const eng::Vector3 base = RaysUseActualInspectorScales ? eng::Vector3{1.0f, 1.0f, 1.0f} : slotScale;
    if (eng::Image* rays = icon.rays.get()) rays->sceneObject().transform().setLocalScale(base * scale);
    eng::Color tint = colour;
    tint.a = alpha;
    // The tint covers rays, secondary rays and glow; the backing and the reward's picture keep
    // their colours.
    for (const eng::Ref<eng::Image>* part : {&icon.rays, &icon.secondaryRays, &icon.glow})
        if (eng::Image* image = part->get()) image->color = tint;
}

// ---- Taps ----

void MiniEventOpenPackAnim::OnPackTapped() {
    // Taps while the pack is opening or closing match neither state and are ignored.
    if (_packState == PackStates::IDLE)
        OpenPackSequence();
    else if (_packState == PackStates::OPENED)
        ClosePanelSequence();
}

// The background can close an opened pack but does not open one.
void MiniEventOpenPackAnim::OnBackgroundTapped() {
    if (_packState == PackStates::OPENED) ClosePanelSequence();
}

// Dropping the action first makes this close end the showing without running what the caller
// planned to follow it.
void MiniEventOpenPackAnim::HandleOnClosePanelButtonPressed() {
    _onAnimFinished = nullptr;
    ClosePanelSequence();
}

// A second close routine would wait and finish beside the first, so one already closing is left
// alone, as is a panel not visible in the scene.
void MiniEventOpenPackAnim::ClosePanelSequence() {
    if (_packState == PackStates::CLOSING || !sceneObject().activeInHierarchy()) return;
    startRoutine(ClosePanel());
}

// ---- Opening ----

void MiniEventOpenPackAnim::OpenPackSequence() {
    for (int emitter = 0; emitter < 3; ++emitter) {
        // Emitters this reward type did not ask for stay off, even if an earlier showing used
        // them.
        if (!_prepared[emitter]) continue;
        eng::ParticleSystem* sparkles = (emitter == 0   ? sparkles1
                                         : emitter == 1 ? sparkles2
                                                        : sparkles3)
                                            .get();
        if (sparkles == nullptr) continue;
        // PrepareSparkles left the emitter inactive, so it is switched on before it plays; its own
        // start delay then holds the particles back until the rewards come.
        sparkles->sceneObject().setActive(true);
        sparkles->play();
    }
    if (!(SeedPack() && seedPackHideLightColumn)) LightUp();
    // The rewards are all started in the same step; ShowReward spaces them out through its delays.
    startRoutine(After(_delayContent, [this] {
        for (std::size_t i = 0; i < _rewardList.size(); ++i) ShowReward(i);
    }));
    // From here until Opened runs, taps on the pack do nothing.
    _packState = PackStates::OPENING;
    if (eng::RichLabel* tap = TapText.get()) tap->text.clear();
    // The skeletal animator plays the opening only while its object is active; a gift hides it and
    // falls through to the clip player.
    if (SkeletalPackAnimator* animator = _skeletalPackAnimationHandler.get();
        animator != nullptr && animator->sceneObject().activeSelf())
        animator->PlayOpenAnimation();
    else if (eng::ClipPlayer* clips = PackAnim.get())
        clips->play(_anim.OPENING);
    // The time is fixed and does not depend on the number of rewards, so with a long list the
    // state may turn to OPENED while icons are still flying.
    startRoutine(After(PRE_OPEN_DELAY + 0.5f, [this] { Opened(); }));
    if (SeedPack()) RevealShowOf(packCountDisplayText, false);
    if (_audioController != nullptr) _audioController->PlayAudioEvent("MiniEvent/MiniEvent_OpenPack");
}

// Configures the wanted emitters but leaves them inactive; OpenPackSequence starts those marked in
// _prepared.
void MiniEventOpenPackAnim::PrepareSparkles(eng::Vector3 position, float delay, bool first, bool second,
                                            bool third) {
    const bool wanted[3] = {first, second, third};
    const eng::Ref<eng::ParticleSystem>* emitters[3] = {&sparkles1, &sparkles2, &sparkles3};
    for (int emitter = 0; emitter < 3; ++emitter) {
        _prepared[emitter] = wanted[emitter];
        eng::ParticleSystem* sparkles = emitters[emitter]->get();
        if (sparkles == nullptr || !wanted[emitter]) continue;
        // The first emitter makes smaller, shorter-lived sparkles: 0.5 to 1.0 against 0.75 to 1.25
        // for the other two, in both size and lifetime.
        const bool small = emitter == 0;
        sparkles->sceneObject().transform().setLocalPosition(position);
        sparkles->main.loop = false;
        sparkles->main.stopAction = eng::ParticleStopAction::None;
        sparkles->main.startDelay = delay;
        sparkles->main.startLifetime = small ? eng::ParticleCurve::twoConstants(0.5f, 1.0f)
                                             : eng::ParticleCurve::twoConstants(0.75f, 1.25f);
        sparkles->main.startSize = small ? eng::ParticleCurve::twoConstants(0.5f, 1.0f)
                                         : eng::ParticleCurve::twoConstants(0.75f, 1.25f);
        sparkles->velocityOverLifetime.enabled = true;
        sparkles->velocityOverLifetime.speedModifier =
            eng::ParticleCurve::twoConstants(kSparkleLengthMin, kSparkleLengthMax);
        sparkles->sceneObject().setActive(false);
    }
    _sparklePosition = position;
    _sparkleDelay = delay;
}

// Runs the light on one clock from the tap. With d for PRE_OPEN_DELAY, the glow brightens until d,
// when the gift opens and the column starts to grow; the glow is out at 1.5 d, the column full at
// d + 0.2 and hidden at d + 2.0.
void MiniEventOpenPackAnim::LightUp() {
    const float w = _columnWidth;
    if (eng::Image* light = LightColumn.get()) {
        eng::SceneObject& column = light->sceneObject();
        // The last showing may have left the column faded and stretched, so alpha and scale are
        // reset before the tweens start.
        light->color.a = 1.0f;
        column.transform().setLocalScale({0.1f * w, 0.0f, 1.0f});
        column.setActive(true);
        const eng::Ref<eng::Image> held(light);
        const eng::Ref<eng::SceneObject> heldColumn(&column);
        // For a gift the width factor 1.2 takes the column to 0.6 wide and 1.8 high.
        eng::Tween::scale(column, eng::Vector3{0.5f * w, 1.5f * w, 1.0f}, 0.2f)
            .setDelay(PRE_OPEN_DELAY)
            .setEase(eng::Ease::OutSine);
        eng::Tween::fade(eng::Ref<eng::Graphic>(held.get()), 0.0f, 1.8f)
            .setDelay(PRE_OPEN_DELAY + 0.2f)
            .onComplete([heldColumn] {
                if (eng::SceneObject* shown = heldColumn.get()) shown->setActive(false);
            });
    }
    startRoutine(After(PRE_OPEN_DELAY, [this] { SetGiftOpen(true); }));
    if (eng::Image* glow = LightGlow.get()) {
        glow->color.a = 0.0f;
        glow->sceneObject().setActive(true);
        const eng::Ref<eng::Image> held(glow);
        const eng::Ref<eng::SceneObject> heldObject(&glow->sceneObject());
        // The second fade is chained from the first one's end, and the references are checked
        // again because the glow may be destroyed in between.
        eng::Tween::fade(eng::Ref<eng::Graphic>(held.get()), 0.8f, PRE_OPEN_DELAY)
            .onComplete([held, heldObject] {
                if (held.get() == nullptr) return;
                eng::Tween::fade(eng::Ref<eng::Graphic>(held.get()), 0.0f, PRE_OPEN_DELAY / 2.0f)
                    .onComplete([heldObject] {
                        if (eng::SceneObject* shown = heldObject.get()) shown->setActive(false);
                    });
            });
    }
}

// The closed look is switched through the reference and also by the child's name under Gift, which
// covers a layout that leaves the reference unset.
void MiniEventOpenPackAnim::SetGiftOpen(bool open) {
    RevealShow(OpenGift, open);
    RevealShow(ClosedGift, !open);
    if (eng::SceneObject* gift = Gift.get())
        if (eng::SceneObject* closed = gift->findChild("ClosedGift")) closed->setActive(!open);
}

// Throws one reward from its start over a raised middle point to its slot. It does nothing without
// an icon or a slot, as after a close has cleared the slots.
void MiniEventOpenPackAnim::ShowReward(std::size_t index) {
    RewardIconUITemplate* icon = index < RewardIconList.size() ? RewardIconList[index].get() : nullptr;
    if (icon == nullptr || index >= _contentSlots.size()) return;
    const float W = ROW_WIDTH;
    const float H = ROW_HEIGHT;
    eng::Vector3 start = _contentStart[index];
    // The marker takes precedence as the starting point, then the picture's own position; the
    // stored start serves when both are absent.
    if (const eng::SceneObject* marker = _rewardAnimStartMarker.get())
        start = marker->transform().localPosition();
    else if (const eng::Image* picture = icon->Icon())
        start = picture->sceneObject().transform().localPosition();
    eng::Rng& random = eng::Rng::shared();
    // The first reward rises straight up and the others veer sideways at random. With a width of
    // 500 and a height of 480 they stray up to 100 either way and rise by 60 to 80.
    const float a = index == 0 ? 0.0f : random.range(-W / 5.0f, W / 5.0f);
    const float b = random.range(H / 8.0f, H / 6.0f);
    const eng::Vector3 mid = start + eng::Vector3{a, b, 0.0f};
    const auto& [end, endScale] = _contentSlots[index];
    // Each icon waits one gap longer than the one before, and its rays follow 1.5 throw times
    // after it: with a gap of g, the third icon starts at 2 g.
    const float delayIcon = static_cast<float>(index) * SLOT_GAP;
    const float delayRays = delayIcon + 1.5f * THROW_TIME;
    const float alpha = index < _raysAttributes.size() ? std::get<1>(_raysAttributes[index]) : 1.0f;
    const eng::Vector3 zero{};
    if (_scaleRays) {
        const eng::Image* rays = icon->rays.get();
        const eng::Vector3 raysScale =
            rays != nullptr ? rays->sceneObject().transform().localScale() : endScale;
        icon->AnimateScaleToPointIn(_showText, _showRays, start, mid, end, zero, endScale, THROW_TIME,
                                    THROW_TIME / 2.0f, THROW_TIME, delayIcon, delayRays, 1.0f, alpha, zero,
                                    raysScale, delayRays, 0.25f, {}, RevealEase(eng::Ease::InOutSine),
                                    RevealEase(eng::Ease::InSine), RevealEase(eng::Ease::OutSine),
                                    RevealEase(eng::Ease::InOutSine), RevealEase(eng::Ease::OutBack), true);
        return;
    }
    icon->AnimateScaleToPointIn(_showText, _showRays, start, mid, end, zero, endScale, THROW_TIME,
                                THROW_TIME / 2.0f, THROW_TIME, delayIcon, delayRays, 0.25f, alpha, delayRays,
                                0.25f, {}, RevealEase(eng::Ease::InOutSine), RevealEase(eng::Ease::InSine),
                                RevealEase(eng::Ease::OutSine), RevealEase(eng::Ease::InOutSine), true);
}

void MiniEventOpenPackAnim::Opened() {
    _packState = PackStates::OPENED;
    // With packs left the next tap leads on to another one, so the text differs; zero or a
    // negative count offers to close.
    SetTapText(_packCount > 0 ? "TAP_TO_CONTINUE" : "TAP_TO_CLOSE");
    // Gifts stop here and keep the background tap as a way to close.
    if (!SeedPack()) return;
    // For seed packs a stray tap beside the pack no longer closes it; the pack itself and the
    // close button still do.
    if (eng::Button* backing = BackingButton.get()) backing->onClick.clear();
    if (_packCount == 0)
        if (eng::RichLabel* tap = TapText.get()) tap->text.clear();
    RevealShow(closeMenuButtonObject, true);
}

// ---- Closing ----

eng::Routine MiniEventOpenPackAnim::ClosePanel() {
    _packState = PackStates::CLOSING;
    // Stays zero without a clip player or a closing clip, so the close then finishes without a
    // real wait.
    float length = 0.0f;
    if (eng::ClipPlayer* clips = PackAnim.get()) {
        // With a skeletal animator assigned the closing clip is not played, but its length still
        // sets the wait.
        if (_skeletalPackAnimationHandler.get() == nullptr) clips->play(_anim.CLOSING);
        if (const eng::ClipPlayerState* closing = clips->state(_anim.CLOSING)) length = closing->length;
    }
    co_yield eng::WaitForSeconds{length};
    _packState = PackStates::CLOSED;
    // Taken out first: hiding drops it, and the action may show the panel again with the next pack.
    std::function<void()> finished = std::exchange(_onAnimFinished, nullptr);
    sceneObject().setActive(false);
    _contentSlots.clear();
    _raysAttributes.clear();
    RevealShow(PackA, false);
    RevealShow(PackB, false);
    RevealShow(Gift, false);
    RevealShowOf(_skeletalPackAnimationHandler, false);
    SetGiftOpen(false);
    // Runs after the objects are hidden and the lists cleared; if it ran earlier and showed the
    // next pack, those steps would undo the new setup.
    if (finished) finished();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnOpenPackAnimClosed);
}

void MiniEventOpenPackAnim::onDisable() {
    // Whatever hides the panel ends its showing; only a close of its own runs the caller's action.
    _onAnimFinished = nullptr;
    // A panel hidden midway counts as closed, so the pack does not stay in a state that a later
    // tap would act on.
    if (_packState != PackStates::CLOSED) _packState = PackStates::CLOSED;
    KillEffects();
}

void MiniEventOpenPackAnim::KillEffects() {
    // A panel shown without a showing takes no taps.
    RevealShowOf(BackingButton, false);
    RevealShowOf(TapButton, false);
    for (const eng::Ref<eng::Image>* part : {&LightColumn, &LightGlow})
        if (eng::Image* image = part->get()) {
            // LightUp fades the image but scales its object, so both targets must be killed; a
            // fade left running would hide the column during the next showing.
            eng::Tween::kill(*image);
            eng::Tween::kill(image->sceneObject());
            image->sceneObject().setActive(false);
        }
    for (const eng::Ref<eng::ParticleSystem>* emitter : {&sparkles1, &sparkles2, &sparkles3})
        if (eng::ParticleSystem* sparkles = emitter->get()) {
            sparkles->stop();
            sparkles->sceneObject().setActive(false);
        }
}

// ---- Helpers ----

eng::Routine MiniEventOpenPackAnim::After(float seconds, std::function<void()> step) {
    // The step is a by-value parameter and so lives in the routine; the caller's temporary is gone
    // by the time the wait ends.
    co_yield eng::WaitForSeconds{seconds};
    step();
}

void MiniEventOpenPackAnim::SetTapText(const std::string& key) {
    if (eng::RichLabel* tap = TapText.get()) tap->text = Text(key);
}

// Without a localisation provider the key itself is shown.
std::string MiniEventOpenPackAnim::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::UI
