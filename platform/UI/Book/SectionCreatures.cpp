/*
 * Draws the creature chapter from three sources: the holders BuildTemplate makes, the creature
 * manager's lock and claim answers, and the book's settings. Page 1 is the chapter page and page p
 * from 2 on shows Creatures[p - 2], so the order of Creatures ties together the page count, the id
 * lookup and the sketches. Setup fixes the count and the lookup, and ReloadPage then redraws the
 * current page in place. A press on the claim marker runs ClaimCurrentCreature, which records the
 * claim and goes through ReloadPage again.
 */
#include "platform/UI/Book/SectionCreatures.h"

#include <algorithm>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/UI/Book/BookLook.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

namespace {

// The creatures the game's book gives a page, in page order.
constexpr const char* CreaturePages[] = {"flowerFrog", "beeFly",  "missionBird",
                                         "glowbug",    "leafBug", "barkBug"};

}  // namespace

SectionCreatures& SectionCreatures::Factory::Create(MenuBookTemplateView& menuBookView,
                                                    DecrementAttentionBadgeAction decrementAttentionBadge) {
    return Create().Setup(menuBookView, std::move(decrementAttentionBadge));
}

void SectionCreatures::BuildTemplate(eng::SceneObject& object) {
    auto& section = object.addComponent<SectionCreatures>();
    eng::SceneObject& page =
        BuildChapterFrame(object, section, "GLISSOMPEDIA_TITLE_CREATURES", {0.5f, 0.5f}, {1000.0f, 1400.0f});
    section.TitleLabel = BookParts::BuildLabel(page, "TitleLabel");
    section.ScribbleSketch = page.createChild("ScribbleSketch");
    section.CreatureSketch = BookParts::BuildImage(page, "CreatureSketch");
    section.ScientificLabel = BookParts::BuildLabel(page, "ScientificLabel");
    section.CreatureDescriptionLabel = BookParts::BuildLabel(page, "CreatureDescriptionLabel");
    section.GameplayDescriptionLabel = BookParts::BuildLabel(page, "GameplayDescriptionLabel");
    section.HowToGetLabel = BookParts::BuildLabel(page, "HowToGetLabel");
    section._reticleTarget = page.createChild("ReticleTarget");
    section._particleTargets = {page.createChild("ParticleTarget1"), page.createChild("ParticleTarget2")};
    // The same string names the holder and becomes its CreatureType, the key ReloadPage later
    // hands to the creature manager. Changing an entry therefore changes which creature is looked
    // up, and moving it changes its page.
    for (const char* creature : CreaturePages) {
        eng::SceneObject& holder = eng::UiBuilder::makeRect(page, creature, {0.5f, 0.6f}, {600.0f, 500.0f});
        auto& container = holder.addComponent<PageContainerCreature>();
        container.CreatureType = creature;
        // A holder built here has a single picture, so a lock count of 1 or more locks all of it.
        container.Images.push_back({creature, BookParts::BuildImage(holder, "Image"), {}});
        section.Creatures.emplace_back(container);
    }
    // Sketches are found by the creature's index, so the list gets the same length, filled with
    // null sprites.
    section.CreatureSketches.resize(section.Creatures.size());
}

void SectionCreatures::Init(VGPGameConfiguration* gameConfig,
                            PageContainerChapter::Factory* pageContainerChapterFactory,
                            ILocalisationProvider* localisation, Data::Reference* reference,
                            Managers::CreatureManager* creatureManager,
                            ReticleUITemplate::Factory* reticleFactory) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _creatureManager = creatureManager;
    _reticleFactory = reticleFactory;
}

SectionCreatures& SectionCreatures::Setup(MenuBookTemplateView& menuBookView,
                                          DecrementAttentionBadgeAction decrementAttentionBadge) {
    SetMenuBookView(&menuBookView);
    menuBookView.SetupInfoButtonZendeskArticle(_infoButton.get(), INFO_ARTICLE);
    BookSectionType = PediaBookSection::Creatures;
    // One page per creature plus the chapter page, capped at MAX_PAGE_COUNT: six creatures ask for
    // 7 pages.
    SetSectionPageCount(static_cast<std::int32_t>(
        std::min<std::size_t>(Creatures.size() + 1, static_cast<std::size_t>(MAX_PAGE_COUNT))));
    // Entry i belongs to page i + 2. A null creature still adds an entry, with an empty id,
    // because skipping it would shift the ids after it to the wrong pages.
    _pageLookUpForID.clear();
    for (const eng::Ref<PageContainerCreature>& creature : Creatures)
        _pageLookUpForID.push_back({creature.get() != nullptr ? creature->CreatureType : std::string()});
    if (decrementAttentionBadge) _decrementAttentionBadge.push_back(std::move(decrementAttentionBadge));
    return *this;
}

// Without a localisation provider the key itself becomes the text.
std::string SectionCreatures::Localised(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void SectionCreatures::DestroyReticle() {
    if (ReticleUITemplate* reticle = _reticle.get()) reticle->sceneObject().destroy();
    _reticle = nullptr;
}

void SectionCreatures::ReloadPage() {
    Section::ReloadPage();
    // The old marker goes before any early return, or a marker from the page left behind would
    // stay on the chapter page or on a creature that waits for no claim.
    DestroyReticle();
    // With a chapter page there is nothing more to draw on page 1. Without one, the section moves
    // on to page 2, the first creature.
    if (SectionActivePageIndex() == 1) {
        if (HasChapterPage()) return;
        SetSectionActivePageIndex(2);
    }
    EnableElements();
    // Page 2 gives index 0 and page 7 gives index 5. The clamp comes before the cast because a
    // negative number would turn into a huge unsigned index.
    const std::size_t index = static_cast<std::size_t>(std::max(SectionActivePageIndex() - 2, 0));
    for (const eng::Ref<PageContainerCreature>& creature : Creatures)
        if (PageContainerCreature* shown = creature.get()) shown->sceneObject().setActive(false);
    PageContainerCreature* container = index < Creatures.size() ? Creatures[index].get() : nullptr;
    if (container != nullptr) container->sceneObject().setActive(true);
    if (eng::Image* sketch = CreatureSketch.get())
        sketch->sprite = index < CreatureSketches.size() ? CreatureSketches[index] : nullptr;
    if (container == nullptr || _creatureManager == nullptr) return;

    const std::string& type = container->CreatureType;
    _currentCreature = _creatureManager->GetCreatureDetailByID(type);
    const Managers::CreatureManager::LockLevelCheck check =
        _creatureManager->GetCreatureUnlockLevelActionCheckByType(type);
    // The number of pictures still locked, counted from the first. A missing check counts as no
    // lock, and a negative answer is raised to 0.
    const int lockCount = std::max(check ? check() : 0, 0);
    const std::string id = _currentCreature != nullptr ? _currentCreature->Id : type;
    const bool claimable = _creatureManager->IsCreatureClaimable(id);
    const bool manual = GameConfig != nullptr && GameConfig->Pedia() != nullptr &&
                        GameConfig->Pedia()->ManualUnlockCreatures();
    // A claimable creature waits for the player only where the settings ask for manual unlocking;
    // elsewhere being claimable holds nothing back.
    const bool awaitsClaim = claimable && manual;
    if (awaitsClaim) PlaceReticle();

    MenuBookTemplateView* book = MenuBookView();
    for (std::size_t i = 0; i < container->Images.size(); ++i) {
        PageContainerCreature::CreatureImageContainer& picture = container->Images[i];
        eng::Image* image = picture.CreatureImage.get();
        if (image == nullptr) continue;
        const int at = static_cast<int>(i);
        // With three pictures and a lock count of 1, picture 0 is locked and 1 and 2 are open. A
        // pending claim locks one more, so with a count of 0 picture 0 stays locked until the
        // claim.
        const bool locked = at < lockCount || (awaitsClaim && at == lockCount);
        // This is not a template, so both branches are compiled for every game and must stay valid
        // in each. The first overwrites the picture's Material; the second only reads it.
        if constexpr (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell) {
            picture.Material = locked ? _lockedMaterial : std::string();
            image->color = locked ? eng::Color{} : book != nullptr ? book->UnLockedColour : eng::Color{};
        } else {
            BookParts::SetLook(*image, picture.Material, book, !locked);
        }
    }

    // Name, sketch and texts need both conditions: a creature with no locks left but a pending
    // claim still shows as undiscovered.
    const bool discovered = lockCount == 0 && !awaitsClaim;
    // Stands in for a missing record, so the label code below needs no null checks and writes
    // empty texts.
    const Managers::CreatureDetail empty;
    const Managers::CreatureDetail& detail = _currentCreature != nullptr ? *_currentCreature : empty;
    BookParts::SetText(TitleLabel, discovered ? detail.Name : Localised(_undiscoveredKey));
    BookParts::Show(ScribbleSketch, !discovered);
    BookParts::ShowPart(CreatureSketch, discovered);
    if (detail.SciName.empty()) {
        BookParts::ShowPart(ScientificLabel, false);
    } else {
        BookParts::ShowPart(ScientificLabel, discovered);
        BookParts::SetText(ScientificLabel, _localiseSciName ? Localised(detail.SciName) : detail.SciName);
    }
    BookParts::ShowPart(CreatureDescriptionLabel, discovered);
    BookParts::SetText(CreatureDescriptionLabel, detail.DescText);
    BookParts::ShowPart(GameplayDescriptionLabel, discovered);
    BookParts::SetText(GameplayDescriptionLabel, detail.FlavorText);
    // The hint is for creatures still to be earned; a claimable one has the marker or its full
    // page instead.
    BookParts::ShowPart(HowToGetLabel, !claimable && !discovered);
    BookParts::SetText(
        HowToGetLabel,
        Quorrel::Extensions::StringExtensions::ReplaceAll(
            detail.UnlockText, "{0}", std::to_string(_creatureManager->GetCreatureUnlockScoreByType(type))));
}

void SectionCreatures::PlaceReticle() {
    eng::SceneObject* anchor = _reticleTarget.get();
    if (_reticleFactory == nullptr || anchor == nullptr) return;
    // The callback holds a Ref and tests it at the press, so a press that finds no section does
    // nothing.
    const eng::Ref<SectionCreatures> self(*this);
    ReticleUITemplate& reticle = _reticleFactory->Create([self] {
        if (SectionCreatures* section = self.get()) section->ClaimCurrentCreature();
    });
    reticle.AddReticleToGameObject(*anchor, {0.0f, 0.0f, 0.0f}, ReticleUITemplate::ReticleMode::Attention);
    reticle.SetVisible(true, false);
    // Kept so that the next reload can destroy it.
    _reticle = reticle;
}

void SectionCreatures::ClaimCurrentCreature() {
    if (_currentCreature == nullptr || _creatureManager == nullptr) return;
    // The rules refuse a second claim; only a recorded one lowers the badge and plays the particles.
    if (!_creatureManager->MarkCreatureClaimed(_currentCreature->Id)) return;
    for (const DecrementAttentionBadgeAction& decrement : _decrementAttentionBadge)
        if (decrement) decrement(PediaBookSection::Creatures);
    // Runs after the claim is recorded, so the page is redrawn from the manager's new answers and
    // the pressed marker is removed.
    ReloadPage();
    startRoutine(PlayClaimParticles());
}

// Runs as a routine that pauses after each target: with two targets and the default delay of 0.2,
// the effects start at 0 and about 0.2 seconds and the routine ends near 0.4.
eng::Routine SectionCreatures::PlayClaimParticles() {
    for (std::size_t i = 0; i < _particleTargets.size(); ++i) {
        // Book and target are fetched anew on each round, since either may have gone during the
        // pause. A missing one skips its effect but not the wait.
        MenuBookTemplateView* book = MenuBookView();
        eng::SceneObject* target = _particleTargets[i].get();
        if (book != nullptr && book->particleEffectAction && target != nullptr)
            book->particleEffectAction(target->transform(), eng::Vector3{0.0f, 0.0f, 0.0f});
        eng::WaitForSeconds wait{_particleDelay};
        co_yield wait;
    }
}

}  // namespace VerrinGamePlatform::UI
