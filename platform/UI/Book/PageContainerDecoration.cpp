/*
 * Draws one group of up to three decorations on a book page and lets the player claim the group's
 * description. Setup only stores the book view and the list; ManualStart then starts the picture
 * loads through SetImages and fills the texts through SetUpLabels. Each picture arrives later in
 * its own LoadImage task, which compares a shared generation counter before it touches the page.
 * ClaimGroup, reached from the marker that SetUpLabels creates, records the claim and runs
 * SetUpLabels again, so texts and marker follow the manager's current state.
 */
#include "platform/UI/Book/PageContainerDecoration.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookLook.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

namespace {

using Self = PageContainerDecoration;
// The pictures by slot: 1A, 2A, 2B, 3A, 3B, 3C; a group of n pieces uses layout n, from its first slot.
constexpr eng::Ref<eng::Image> Self::*Images[6] = {&Self::_decoSprite1A, &Self::_decoSprite2A,
                                                   &Self::_decoSprite2B, &Self::_decoSprite3A,
                                                   &Self::_decoSprite3B, &Self::_decoSprite3C};
// Runs parallel to Images: BuildTemplate fills both with one index and LoadImage reads both with
// one slot, so the two orders must stay the same.
constexpr eng::Ref<OnOffSpriteSwitcher> Self::*Switchers[6] = {
    &Self::_deco1ASwitcher, &Self::_deco2ASwitcher, &Self::_deco2BSwitcher,
    &Self::_deco3ASwitcher, &Self::_deco3BSwitcher, &Self::_deco3CSwitcher};
// Indexed by group size. A group of 3 starts at slot 3 and fills 3, 4 and 5 (3A, 3B, 3C); a group
// of 2 fills 1 and 2. Entry 0 only pads the table, as SetImages returns for an empty group.
constexpr std::size_t FirstSlot[4] = {0, 0, 1, 3};

}  // namespace

PageContainerDecoration& PageContainerDecoration::Factory::Create(
    MenuBookTemplateView* menuBookView, std::shared_ptr<const DecorList> decorItems,
    DecrementAttentionBadgeAction decrementAttentionBadge) {
    PageContainerDecoration& container = Create();
    // The badge action is stored here and not by Setup, so a container that Setup moves to another
    // group keeps it.
    container._decrementAttentionBadge = std::move(decrementAttentionBadge);
    container.Setup(menuBookView, std::move(decorItems));
    return container;
}

void PageContainerDecoration::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({1000.0f, 420.0f});
    auto& container = object.addComponent<PageContainerDecoration>();
    container.TitleLabel = BookParts::BuildLabel(object, "TitleLabel");
    container.SciNameLabel = BookParts::BuildLabel(object, "SciNameLabel");
    container.DescLabel = BookParts::BuildLabel(object, "DescLabel");
    container._lockedText = BookParts::BuildLabel(object, "LockedText");
    container.ScribbleText = BookParts::BuildLabel(object, "ScribbleText");
    eng::SceneObject* layouts[3] = {};
    for (int n = 0; n < 3; ++n) {
        layouts[n] = &eng::UiBuilder::makeRect(object, "Deco" + std::to_string(n + 1) + "Container",
                                               {0.3f, 0.5f}, {400.0f, 300.0f});
        // The layouts start hidden; LoadImage shows one when a picture for it has arrived.
        layouts[n]->setActive(false);
    }
    container._deco1Container = *layouts[0];
    container._deco2Container = *layouts[1];
    container._deco3Container = *layouts[2];
    const char* names[6] = {"1A", "2A", "2B", "3A", "3B", "3C"};
    // Gives the zero-based layout of each slot: slot 4, "3B", is built under layouts[2], the
    // container for three pieces.
    const int layoutOf[6] = {0, 1, 1, 2, 2, 2};
    for (std::size_t i = 0; i < 6; ++i) {
        eng::Ref<eng::Image> image =
            BookParts::BuildImage(*layouts[layoutOf[i]], (std::string("Deco") + names[i]).c_str());
        auto& switcher = image->sceneObject().addComponent<OnOffSpriteSwitcher>();
        switcher.image = image;
        container.*Images[i] = image;
        container.*Switchers[i] = switcher;
    }
    container.Divider = object.createChild("Divider");
    container._particleTarget = object.createChild("ParticleTarget");
    container._useSeparateLockedText = true;
}

void PageContainerDecoration::Init(Configuration::VGPGameConfiguration* gameConfig,
                                   Managers::DecorationManager* decorationManager,
                                   ILocalisationProvider* localisation,
                                   ReticleUITemplate::Factory* reticleFactory,
                                   Sprites::AssetLoader* assetLoader) {
    // Each dependency is optional and may be null, so the methods test it before use. Without a
    // decoration manager every piece counts as not owned.
    _gameConfig = gameConfig;
    _decorationManager = decorationManager;
    _localisation = localisation;
    _reticleFactory = reticleFactory;
    _assetLoader = assetLoader;
}

void PageContainerDecoration::Setup(MenuBookTemplateView* menuBookView,
                                    std::shared_ptr<const DecorList> decorItems) {
    _menuBookView = menuBookView;
    _decorItems = std::move(decorItems);
}

void PageContainerDecoration::ManualStart() {
    // Only a null list hides the root. An empty list passes this test, and SetImages and
    // SetUpLabels then return early by themselves.
    if (!_decorItems) {
        SetRootInactive();
        return;
    }
    PageContainer::ManualStart();
    SetImages();
    SetUpLabels();
}

// A missing list, an index past the end, a null piece and a missing manager all give false, so
// SetUpLabels can ask for a position without checking it first.
bool PageContainerDecoration::Owned(std::size_t index) const {
    if (!_decorItems || index >= _decorItems->size() || (*_decorItems)[index] == nullptr) return false;
    return _decorationManager != nullptr && _decorationManager->GetIsDecorOwned((*_decorItems)[index]->id);
}

std::string PageContainerDecoration::Localised(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

// The first piece stands for the whole group. Without a manager the group is the first three
// characters of its id, so "abc12" gives "abc"; a shorter id is returned whole.
std::string PageContainerDecoration::GroupID() const {
    if (!_decorItems || _decorItems->empty() || _decorItems->front() == nullptr) return {};
    return _decorationManager != nullptr
               ? _decorationManager->GetGroupIDForDecoration(_decorItems->front()->id)
               : _decorItems->front()->id.substr(0, 3);
}

void PageContainerDecoration::SetImages() {
    // Loads started for an earlier group carry the old number. If one began at 4 and this call
    // makes it 5, that load finds the mismatch after its wait and stops.
    ++_generation;
    // All three are hidden first, because the previous group may have used a layout for another
    // size.
    for (const eng::Ref<eng::SceneObject>& layout : {_deco1Container, _deco2Container, _deco3Container})
        BookParts::Show(layout, false);
    const std::size_t size = _decorItems ? _decorItems->size() : 0;
    // Other sizes have no layout. The test also keeps the index into FirstSlot within its four
    // entries.
    if (size < 1 || size > 3) return;
    eng::SceneObject* layout = (size == 1   ? _deco1Container
                                : size == 2 ? _deco2Container
                                            : _deco3Container)
                                   .get();
    // The loads are not awaited, so the pictures can arrive in any order and the labels do not
    // wait for them.
    for (std::size_t k = 0; k < size; ++k)
        Quorrel::Awaiting::Forget(
            startTask(LoadImage(FirstSlot[size] + k, (*_decorItems)[k], layout, _generation)));
}

// The item is held by shared_ptr in the coroutine, so it outlives a change of _decorItems during
// the wait.
eng::Task<> PageContainerDecoration::LoadImage(std::size_t slot, std::shared_ptr<Data::DecorationItem> item,
                                               eng::SceneObject* layout, int generation) {
    if (_assetLoader == nullptr || item == nullptr) co_return;
    const eng::Ref<eng::SceneObject> shownLayout(layout);
    std::shared_ptr<eng::Sprite> sprite =
        co_await _assetLoader->GetDecorationSprite(item->spriteName, destroyToken());
    // A sprite that does not load, or arrives after the container moved to another group, changes nothing.
    if (!sprite || generation != _generation) co_return;
    eng::Image* image = (this->*Images[slot]).get();
    if (image == nullptr) co_return;
    image->sprite = sprite;
    image->color.a = 1.0f;
    // The first picture to arrive reveals the layout; the others repeat the call without effect on
    // the result.
    BookParts::Show(shownLayout, true);
    // Ownership is asked after the wait, so a piece gained while its picture loaded is drawn as
    // owned.
    const bool owned = _decorationManager != nullptr && _decorationManager->GetIsDecorOwned(item->id);
    BookParts::SetLook(*image, _materials[slot], _menuBookView.get(), owned,
                       _shouldOverrideLockedColour ? &_lockedDecorationIconColour : nullptr);
    // The switcher gets the opposite of ownership: true while the piece is locked.
    if (OnOffSpriteSwitcher* switcher = (this->*Switchers[slot]).get()) switcher->Set(!owned);
}

void PageContainerDecoration::DestroyReticle() {
    if (ReticleUITemplate* reticle = _reticle.get()) reticle->sceneObject().destroy();
    _reticle = nullptr;
}

// Rebuilds every text and the marker from current ownership and claim state, so it can be called
// repeatedly. An empty group leaves the labels as they are.
void PageContainerDecoration::SetUpLabels() {
    if (!_decorItems || _decorItems->empty() || _decorItems->front() == nullptr) return;
    const Data::DecorationItem& first = *_decorItems->front();
    const std::size_t size = _decorItems->size();
    const bool firstOwned = Owned(0);
    BookParts::SetText(TitleLabel,
                       firstOwned || _alwaysShowName ? Localised(first.id) : Localised("UNKNOWN"));

    // Larger groups unlock their texts with later pieces.
    const std::size_t sciBy = size >= 3 ? 1 : 0;
    // With three pieces the name needs piece 0, the scientific text piece 1 and the fact piece 2.
    // With two, the fact needs piece 1 and the rest piece 0; a single piece unlocks everything.
    const std::size_t lastBy = size >= 3 ? 2 : size == 2 ? 1 : 0;
    const bool lastOwned = Owned(lastBy);
    // While locked, this label carries the locked message only if no separate label does and the
    // text exists; otherwise it is emptied, which also removes a previous group's text.
    if (SciNameLabel) {
        if (Owned(sciBy))
            BookParts::SetText(SciNameLabel, first.sciName);
        else
            BookParts::SetText(SciNameLabel, _localisation != nullptr &&
                                                     _localisation->ContainsString(LOCKED_KEY) &&
                                                     !_useSeparateLockedText
                                                 ? Localised(LOCKED_KEY)
                                                 : std::string());
    }

    const std::string group = GroupID();
    const bool manual = _gameConfig != nullptr && _gameConfig->Pedia() != nullptr &&
                        _gameConfig->Pedia()->ManualUnlockDecorationDescriptions();
    const bool claimable =
        manual && _decorationManager != nullptr && _decorationManager->IsDecorGroupPediaClaimable(group);
    // The old marker goes before the choice below, so repeated calls never leave two, and none
    // remains once the group is not claimable.
    DestroyReticle();
    // A claimable group keeps its fact hidden even when all its pieces are owned, until ClaimGroup
    // has run.
    if (!claimable && (firstOwned || !_useSeparateLockedText)) {
        // The key is the id without its last character plus "_FACT": "abc1" gives "abc_FACT". The
        // empty test keeps size() - 1 from wrapping around.
        BookParts::SetText(
            DescLabel, Localised(first.id.substr(0, first.id.empty() ? 0 : first.id.size() - 1) + "_FACT"));
        BookParts::ShowPart(DescLabel, lastOwned || (_showDescriptionIfAnyUnlocked && firstOwned));
        BookParts::ShowPart(_lockedText, false);
    } else {
        BookParts::ShowPart(DescLabel, false);
        BookParts::ShowPart(_lockedText, true);
        BookParts::SetText(_lockedText, Localised(LOCKED_KEY));
        if (claimable && _reticleFactory != nullptr && _lockedText) {
            // The callback holds a Ref instead of this and tests it on each press, because the
            // marker is an object of its own.
            const eng::Ref<PageContainerDecoration> self(*this);
            ReticleUITemplate& reticle = _reticleFactory->Create([self] {
                if (PageContainerDecoration* container = self.get()) container->ClaimGroup();
            });
            reticle.AddReticleToGameObject(_lockedText->sceneObject(), {0.0f, 0.0f, 0.0f},
                                           ReticleUITemplate::ReticleMode::Attention);
            reticle.SetVisible(true, false);
            AddActiveReticle(reticle.sceneObject());
            _reticle = reticle;
        }
    }
    BookParts::ShowPart(ScribbleText, !lastOwned);
}

void PageContainerDecoration::ClaimGroup() {
    const std::string group = GroupID();
    // Only a group still claimable is recorded and counted: a repeated press changes nothing.
    if (_decorationManager == nullptr || !_decorationManager->IsDecorGroupPediaClaimable(group)) return;
    // The claim must be recorded before SetUpLabels asks again whether the group is claimable; in
    // the reverse order the marker would be built anew.
    _decorationManager->ClaimDecorGroupInPedia(group);
    if (_decrementAttentionBadge) _decrementAttentionBadge(Enumerations::PediaBookSection::Decorations);
    MenuBookTemplateView* book = _menuBookView.get();
    if (book != nullptr && book->particleEffectAction && _particleTarget)
        book->particleEffectAction(_particleTarget->transform(), eng::Vector3{0.0f, 0.0f, 0.0f});
    SetUpLabels();
}

}  // namespace VerrinGamePlatform::UI
