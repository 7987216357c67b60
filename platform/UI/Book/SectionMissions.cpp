/*
 * Fills a fixed set of reused rows with the missions of the group on the page, then loads the
 * group's two reward pictures and puts a claim marker on each reward that is earned but unclaimed.
 * A press on a marker pays the reward and starts the same reward refresh again, so markers and
 * looks are rebuilt from the mission manager's state. Init has to run before Setup, which counts
 * its pages from that manager. Callbacks hold a Ref to the section and test it, as they can be
 * called after the section is gone.
 */
#include "platform/UI/Book/SectionMissions.h"

#include <algorithm>
#include <utility>

#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookLook.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/RewardIconUITemplate.h"

namespace VerrinGamePlatform::UI {

using Managers::MissionManager;

SectionMissions& SectionMissions::Factory::Create(MenuBookTemplateView& menuBookView,
                                                  DecrementAttentionBadgeAction decrementAttentionBadge) {
    return Create().Setup(menuBookView, std::move(decrementAttentionBadge));
}

void SectionMissions::BuildTemplate(eng::SceneObject& object) {
    auto& section = object.addComponent<SectionMissions>();
    BuildChapterFrame(object, section, "GLISSOMPEDIA_TITLE_MISSIONS", {0.5f, 0.55f}, {1000.0f, 1100.0f});
    eng::SceneObject& decorations =
        eng::UiBuilder::makeRect(object, "DecorationContainer", {0.5f, 0.1f}, {1000.0f, 250.0f});
    section.DecorationContainer = decorations;
    // The two rewards sit side by side: n = 1 is the completion reward at 0.3 of the width, n = 2
    // the perfect reward at 0.7. The claim code relies on this pairing of numbers and rewards.
    for (int n = 1; n <= 2; ++n) {
        eng::SceneObject& decor = eng::UiBuilder::makeRect(decorations, "Decor" + std::to_string(n),
                                                           {n == 1 ? 0.3f : 0.7f, 0.5f}, {200.0f, 200.0f});
        eng::Ref<eng::Image> image = BookParts::BuildImage(decor, "Image");
        auto& switcher = decor.addComponent<OnOffSpriteSwitcher>();
        switcher.image = image;
        eng::SceneObject& target = decor.createChild("ToBeClaimed");
        (n == 1 ? section.Decor1Image : section.Decor2Image) = image;
        (n == 1 ? section._decor1Switcher : section._decor2Switcher) = switcher;
        (n == 1 ? section.Decor1ToBeClaimed : section.Decor2ToBeClaimed) = target;
    }
    // Hidden until ReloadPage shows a content page, so the chapter page comes up without
    // decorations.
    decorations.setActive(false);
}

void SectionMissions::Init(VGPGameConfiguration* gameConfig,
                           PageContainerChapter::Factory* pageContainerChapterFactory,
                           ILocalisationProvider* localisation, Data::Reference* reference,
                           PageContainerMission::Factory* missionFactory,
                           Managers::MissionManager* missionManager,
                           ReticleUITemplate::Factory* reticleFactory,
                           Managers::DecorationManager* decorationManager, IAudioController* audioController,
                           Sprites::AssetLoader* assetLoader) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _missionFactory = missionFactory;
    _missionManager = missionManager;
    _reticleFactory = reticleFactory;
    _decorationManager = decorationManager;
    _audioController = audioController;
    _assetLoader = assetLoader;
    // Fixes the number of row slots with empty Refs. ReloadPage walks these slots and makes a row
    // the first time a slot needs one, so the size of this list is also the limit of rows on a
    // page.
    _missionItems.assign(MissionManager::MissionItemsPerPage, {});
}

SectionMissions& SectionMissions::Setup(MenuBookTemplateView& menuBookView,
                                        DecrementAttentionBadgeAction decrementAttentionBadge) {
    SetMenuBookView(&menuBookView);
    const int groups = _missionManager != nullptr ? _missionManager->PageCount() : 0;
    // The chapter page comes on top of the groups: 3 groups give 4 pages, with group 1 on page 2
    // and group 3 on page 4. Without a manager the chapter page is the one page left.
    SetSectionPageCount(groups + 1);
    _pageLookUpForID.clear();
    // Groups count from 1 while the lookup counts from 0, so entry 0 holds the mission ids of
    // group 1, which is page 2. A group without missions still adds an empty entry and keeps the
    // later ones in place.
    for (int group = 1; group <= groups; ++group) {
        std::vector<std::string> ids;
        for (const Data::MissionDetail* mission : _missionManager->GetMissionsInPage(group)) {
            if (mission == nullptr) continue;
            if (static_cast<int>(ids.size()) == MissionManager::MissionItemsPerPage) break;
            ids.push_back(mission->MissionID);
        }
        _pageLookUpForID.push_back(std::move(ids));
    }
    menuBookView.SetupInfoButtonZendeskArticle(_infoButton.get(), INFO_ARTICLE);
    BookSectionType = PediaBookSection::Missions;
    _decrementAttentionBadge = std::move(decrementAttentionBadge);
    return *this;
}

// Leaves out markers that are gone or already marked for destruction, so a caller sees those that
// can still be pressed.
std::vector<ReticleUITemplate*> SectionMissions::Reticles() const {
    std::vector<ReticleUITemplate*> shown;
    for (const eng::Ref<ReticleUITemplate>& reticle : _reticles)
        if (ReticleUITemplate* live = reticle.get();
            live != nullptr && !live->sceneObject().isPendingDestroy())
            shown.push_back(live);
    return shown;
}

// Destroys the marker objects as well as forgetting them; clearing the list alone would leave them
// on the page, since the list holds Refs to scene objects.
void SectionMissions::ClearReticles() {
    for (const eng::Ref<ReticleUITemplate>& reticle : _reticles)
        if (ReticleUITemplate* live = reticle.get()) live->sceneObject().destroy();
    _reticles.clear();
}

void SectionMissions::ReloadPage() {
    ActivateChapterTitlePage();
    // Hidden before the chapter page check, so that turning back from a content page to page 1
    // takes the decorations away.
    BookParts::Show(DecorationContainer, false);
    if (SectionActivePageIndex() == 1) return;
    for (const eng::Ref<RewardIconUITemplate>& icon : {RewardItem1Template, RewardItem2Template})
        if (RewardIconUITemplate* shown = icon.get()) shown->ResetIcon();
    // The markers belong to the group shown before; they go at once, while the new group's rewards
    // may still be loading.
    ClearReticles();
    const std::vector<Data::MissionDetail*> missions =
        _missionManager != nullptr ? _missionManager->GetMissionsInPage(MissionGroupID())
                                   : std::vector<Data::MissionDetail*>{};
    // The rows keep this action for as long as they live, so it holds a Ref and looks the section
    // up on each call in place of capturing this.
    const eng::Ref<SectionMissions> self(*this);
    const PageContainerMission::SwitchMissionAction onSwitch = [self](const std::string& missionID) {
        if (SectionMissions* section = self.get()) section->TrySwitchMission(missionID);
    };
    for (std::size_t slot = 0; slot < _missionItems.size(); ++slot) {
        eng::Ref<PageContainerMission>& row = _missionItems[slot];
        // Slots past the group's missions keep their row but hide it for a later page. With 10
        // slots and 7 missions, slots 0 to 6 are filled and 7 to 9 hidden; a slot that never had a
        // row stays empty.
        if (slot >= missions.size() || missions[slot] == nullptr) {
            if (PageContainerMission* shown = row.get()) shown->SetRootInactive();
            continue;
        }
        if (PageContainerMission* existing = row.get()) {
            existing->Setup(*missions[slot], onSwitch);
        } else if (_missionFactory != nullptr) {
            PageContainerMission& made = _missionFactory->Create(*missions[slot], onSwitch);
            // The component may sit below the top of the object tree it was made with, so the
            // topmost parent is looked up and the whole tree is moved into the layout.
            eng::SceneObject* root = &made.sceneObject();
            while (root->parent() != nullptr) root = root->parent();
            if (eng::UiRect* layout = VerticalLayout.get()) root->setParent(&layout->sceneObject(), false);
            // The divider separates a row from the one above it, so the first slot goes without.
            // It is set once when the row is made, because a row stays in its slot.
            if constexpr (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom)
                BookParts::Show(made.Divider, slot != 0);
            row = made;
        }
        if (PageContainerMission* shown = row.get()) shown->ManualStart();
    }
    BookParts::Show(DecorationContainer, true);
    // The pictures load asynchronously, so the rows are complete before the rewards appear.
    Quorrel::Awaiting::Forget(startTask(RefreshGroupRewards()));
}

void SectionMissions::TrySwitchMission(const std::string& missionID) {
    if (_missionManager == nullptr) return;
    const eng::Ref<SectionMissions> self(*this);
    // The rows are refreshed from the manager's callback and not straight after the call, so they
    // show the state that the switch led to.
    _missionManager->TrySwitchMission(missionID, [self] {
        if (SectionMissions* section = self.get()) section->RefreshPageItemStatus();
    });
}

void SectionMissions::RefreshPageItemStatus() {
    for (const eng::Ref<PageContainerMission>& row : _missionItems) {
        PageContainerMission* shown = row.get();
        if (shown == nullptr) continue;
        // The row holds a copy: its state is read again from the rules.
        if (_missionManager != nullptr)
            if (Data::MissionDetail* mission =
                    _missionManager->GetMissionDetail(shown->MissionDetail().MissionID)) {
                // The status is worked out first and then handed to the row; in the other order
                // Setup would give the row the old status.
                _missionManager->UpdateMissionStatus(*mission, false);
                shown->Setup(*mission, [self = eng::Ref<SectionMissions>(*this)](const std::string& id) {
                    if (SectionMissions* section = self.get()) section->TrySwitchMission(id);
                });
            }
        shown->RefreshActiveStatus();
    }
}

eng::Task<SectionMissions::SpritePtr> SectionMissions::LoadDecorationSprite(std::string decorationID) {
    if (_assetLoader == nullptr) co_return nullptr;
    // The load is tied to the section's destroy token, so it can be cancelled when the section
    // goes away.
    co_return co_await _assetLoader->GetDecorationSprite(std::move(decorationID), destroyToken());
}

eng::Task<> SectionMissions::RefreshGroupRewards() {
    // Takes a number before the first wait. If the page turns from group 1 to group 2 during a
    // load, the first run holds 1 while the counter stands at 2, and it stops at the check below
    // without touching the new page.
    const int generation = ++_rewardsGeneration;
    // Read before the waits, so the rewards, the claim state and the pictures of one run all
    // belong to the same group even if the page changes meanwhile.
    const int group = MissionGroupID();
    std::vector<std::string> rewards = _missionManager != nullptr
                                           ? _missionManager->GetRewardsForMissionGroup(group)
                                           : std::vector<std::string>{};
    // Both rewards are needed: index 0 is the completion reward and index 1 the perfect one.
    if (rewards.size() < 2) {
        eng::logInfo("Could not find rewards for mission group id " + std::to_string(group));
        co_return;
    }
    if (_useOldDecorIDStyle)
        for (std::string& reward : rewards)
            if (const auto underscore = reward.find('_'); underscore != std::string::npos)
                reward = reward.substr(underscore + 1);
    const SpritePtr first = co_await LoadDecorationSprite(rewards[0]);
    const SpritePtr second = co_await LoadDecorationSprite(rewards[1]);
    if (generation != _rewardsGeneration || _missionManager == nullptr) co_return;
    // Both pictures are hidden before the sprites are checked, so a failed load does not leave
    // another group's decorations on the page.
    BookParts::ShowPart(Decor1Image, false);
    BookParts::ShowPart(Decor2Image, false);
    if (!first || !second) {
        eng::logWarning("Could not find sprites for mission rewards: 1 " + rewards[0] + ", 2  " + rewards[1]);
        co_return;
    }
    // Needed here as well as in ReloadPage: after a claim this refresh runs without a page reload,
    // and the marker of the reward just paid has to go.
    ClearReticles();
    const bool completeClaimed = _missionManager->IsGroupCompleteRewardClaimed(group);
    const bool perfectClaimed = _missionManager->IsGroupPerfectRewardClaimed(group);
    const eng::Ref<SectionMissions> self(*this);
    auto name = [this](const std::string& id) {
        return _decorationManager != nullptr ? _decorationManager->GetDecorNameByID(id) : id;
    };
    // The claim state was read after the loads, so a reward claimed while they ran gets no new
    // marker. Completion and perfection are tested apart, so a group can show both markers at
    // once.
    if (_missionManager->IsGroupCompleted(group) && !completeClaimed) {
        if (RewardIconUITemplate* icon = RewardItem1Template.get()) icon->SetUp(first, name(rewards[0]));
        if (eng::SceneObject* anchor = Decor1ToBeClaimed.get())
            AddReticle(*anchor, [self] {
                if (SectionMissions* section = self.get()) section->ClaimGroupCompleteReward();
            });
    }
    if (_missionManager->IsGroupPerfected(group) && !perfectClaimed) {
        if (RewardIconUITemplate* icon = RewardItem2Template.get()) icon->SetUp(second, name(rewards[1]));
        if (eng::SceneObject* anchor = Decor2ToBeClaimed.get())
            AddReticle(*anchor, [self] {
                if (SectionMissions* section = self.get()) section->ClaimGroupPerfectReward();
            });
    }
    ShowDecoration(Decor1Image.get(), _decor1Switcher.get(), first, completeClaimed, _decorMaterials[0]);
    ShowDecoration(Decor2Image.get(), _decor2Switcher.get(), second, perfectClaimed, _decorMaterials[1]);
}

// Draws one reward picture by its claim state. The switcher behind it is on while the reward is
// unclaimed, and the material name is kept by reference so that DecorMaterial reports what was
// shown last.
void SectionMissions::ShowDecoration(eng::Image* image, OnOffSpriteSwitcher* backing, const SpritePtr& sprite,
                                     bool claimed, std::string& material) {
    if (image == nullptr) return;
    image->sprite = sprite;
    image->sceneObject().setActive(true);
    BookParts::SetLook(*image, material, MenuBookView(), claimed,
                       _shouldOverrideLockedColour ? &_lockedDecorationIconColour : nullptr);
    if (backing != nullptr) backing->Set(!claimed);
}

void SectionMissions::AddReticle(eng::SceneObject& parent, ReticleUITemplate::Action onPressedAction) {
    if (_reticleFactory == nullptr) return;
    const eng::Ref<SectionMissions> self(*this);
    // The press can come after the anchor has been destroyed, so the anchor is held by Ref and
    // tested before the particle effect uses its transform.
    const eng::Ref<eng::SceneObject> anchor(parent);
    ReticleUITemplate& reticle = _reticleFactory->Create([self, anchor, action = std::move(onPressedAction)] {
        // The claim comes first and the section is looked up after it, so the sound and the
        // particles are skipped if the section is gone by then.
        if (action) action();
        SectionMissions* section = self.get();
        if (section == nullptr) return;
        if (section->_audioController != nullptr) section->_audioController->PlayAudioEvent(REWARD_AUDIO);
        MenuBookTemplateView* book = section->MenuBookView();
        if (book != nullptr && book->particleEffectAction && anchor)
            book->particleEffectAction(anchor->transform(), eng::Vector3{0.0f, 0.0f, 0.0f});
    });
    reticle.AddReticleToGameObject(parent, {0.0f, 0.0f, 0.0f}, ReticleUITemplate::ReticleMode::Attention);
    reticle.sceneObject().transform().setLocalScale(
        {_reticleScaleMultiplier, _reticleScaleMultiplier, _reticleScaleMultiplier});
    reticle.SetVisible(true, false);
    _reticles.emplace_back(reticle);
}

void SectionMissions::ClaimGroupCompleteReward() {
    ClaimGroupReward(false);
}

void SectionMissions::ClaimGroupPerfectReward() {
    ClaimGroupReward(true);
}

// Shared by both claims. The group is taken from the page shown at the press, and the manager is
// asked again here because a marker may have been drawn from an older state.
void SectionMissions::ClaimGroupReward(bool perfection) {
    if (_missionManager == nullptr) return;
    const int group = MissionGroupID();
    // Only an earned reward still unclaimed is paid and counted: a repeated press changes nothing.
    const bool claimable = perfection ? _missionManager->IsGroupPerfected(group) &&
                                            !_missionManager->IsGroupPerfectRewardClaimed(group)
                                      : _missionManager->IsGroupCompleted(group) &&
                                            !_missionManager->IsGroupCompleteRewardClaimed(group);
    if (!claimable) return;
    // The animation sets the unlocked look itself, as the claim is recorded a few lines below and
    // the redraw from the manager's state may have to wait for pictures.
    PlayRewardAnimation((perfection ? Decor2Image : Decor1Image).get(),
                        (perfection ? RewardItem2Template : RewardItem1Template).get(),
                        (perfection ? _decor2Switcher : _decor1Switcher).get(),
                        _decorMaterials[perfection ? 1 : 0]);
    if (perfection)
        _missionManager->ClaimGroupPerfectReward(group);
    else
        _missionManager->ClaimGroupCompleteReward(group);
    if (_decrementAttentionBadge) _decrementAttentionBadge(PediaBookSection::Missions);
    // Redraws from the manager's state after the claim: the marker of the paid reward goes, and
    // one for the other reward is made again if it is still open.
    Quorrel::Awaiting::Forget(startTask(RefreshGroupRewards()));
}

// Each part may be missing and is then skipped. The decoration and its backing change at once; the
// reward icon then either fades in place with the set fade and hold times, or flies by way of
// FlyRewardIcon.
void SectionMissions::PlayRewardAnimation(eng::Image* decorIcon, RewardIconUITemplate* rewardIcon,
                                          OnOffSpriteSwitcher* backing, std::string& material) {
    if (decorIcon != nullptr) BookParts::SetLook(*decorIcon, material, MenuBookView(), true);
    if (backing != nullptr) backing->Set(false);
    if (rewardIcon == nullptr) return;
    rewardIcon->sceneObject().setActive(true);
    if (_useSimplifiedRewardDisplayLogic)
        rewardIcon->ShowReward(_rewardFadeTime, _rewardHoldTime);
    else
        BookParts::FlyRewardIcon(*rewardIcon, decorIcon, 0.3f, 0.4f);
}

}  // namespace VerrinGamePlatform::UI
