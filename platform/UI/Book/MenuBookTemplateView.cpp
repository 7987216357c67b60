#include "platform/UI/Book/MenuBookTemplateView.h"

#include "engine/Scene/SceneObject.h"
#include "platform/UI/Book/BookSectionFactories.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/UISwipeController.h"

namespace VerrinGamePlatform::UI {

using Enumerations::PediaBookSection;

void MenuBookTemplateView::Init(VGPGameConfiguration* gameConfig, ILocalisationProvider* localisation,
                                Data::Reference* reference, Managers::CollectionManager* collectionManager,
                                Managers::PlayerInventory* playerInventory,
                                StaticInterfaceLayer* staticInterfaceLayer, ZendeskManager* zendeskManager,
                                IAudioController* audioController,
                                Managers::IMiniEventManager* miniEventManager,
                                TopLeftButtonsLayerTemplate* topLeftButtons,
                                Particles::UIParticleEffectFactory* particleFactory,
                                BookSectionFactories* sectionFactories) {
    _gameConfig = gameConfig;
    _localisation = localisation;
    _reference = reference;
    _collectionManager = collectionManager;
    _playerInventory = playerInventory;
    _staticInterfaceLayer = staticInterfaceLayer;
    _zendeskManager = zendeskManager;
    _audioController = audioController;
    _miniEventManager = miniEventManager;
    _topLeftButtons = topLeftButtons;
    _particleFactory = particleFactory;
    if (sectionFactories != nullptr)
        for (const auto& [kind, make] : sectionFactories->Makers()) SetSectionFactory(kind, make);
}

MenuBookTemplateView::~MenuBookTemplateView() = default;

void MenuBookTemplateView::SetSectionFactory(PediaBookSection kind, SectionFactoryFunc make) {
    _sectionFactoriesFuncs[kind] = std::move(make);
}

MenuBookTemplateView::OpenSpeciesSectionAction MenuBookTemplateView::OpenSpeciesSection() {
    const eng::Ref<MenuBookTemplateView> self(this);
    return [self](const std::string& speciesID) {
        if (MenuBookTemplateView* view = self.get()) view->OnSpeciesPressed(speciesID);
    };
}

MenuBookTemplateView::DecrementAttentionBadgeAction MenuBookTemplateView::DecrementAttentionBadge() {
    const eng::Ref<MenuBookTemplateView> self(this);
    return [self](PediaBookSection section) {
        if (MenuBookTemplateView* view = self.get()) view->DecrementSectionAttentionBadges(section);
    };
}

bool MenuBookTemplateView::IsSectionActive(PediaBookSection section) const {
    return TabFor(section) != nullptr;
}

Section* MenuBookTemplateView::GetSection(PediaBookSection section) const {
    for (const auto& [kind, made] : _sections)
        if (kind == section) return made.get();
    return nullptr;
}

const MenuBookTemplateView::SectionInfo* MenuBookTemplateView::GetSectionInfo(
    PediaBookSection section) const {
    for (const auto& [kind, info] : _sectionInfo)
        if (kind == section) return &info;
    return nullptr;
}

MenuBookTemplateView::SectionInfo* MenuBookTemplateView::Info(PediaBookSection section) {
    return const_cast<SectionInfo*>(GetSectionInfo(section));
}

Section* MenuBookTemplateView::CurrentSection() const {
    return _currentSection.get();
}

std::int32_t MenuBookTemplateView::GetStartIndexForSection(PediaBookSection section) const {
    const SectionInfo* info = GetSectionInfo(section);
    return info != nullptr ? info->StartIndex : 0;
}

PediaBookSection MenuBookTemplateView::GetSectionForBookIndex(std::int32_t index) {
    (void)index;
    return PediaBookSection::Contents;
}

void MenuBookTemplateView::CreateSections() {}
void MenuBookTemplateView::OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection) {
    (void)bookSection;
    (void)pageWithinSection;
}
void MenuBookTemplateView::OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection,
                                       bool ignoreChapterPage) {
    OpenSection(bookSection, ignoreChapterPage && pageWithinSection < 3 ? 2 : pageWithinSection);
}
bool MenuBookTemplateView::CanJumpByPages(std::int32_t) {
    return false;
}
void MenuBookTemplateView::JumpByPages(std::int32_t) {}
bool MenuBookTemplateView::CanJumpBySetCount(std::int32_t) {
    return false;
}
void MenuBookTemplateView::JumpBySetCount(std::int32_t) {}
bool MenuBookTemplateView::CanJumpToStartOfSection() {
    return false;
}
void MenuBookTemplateView::JumpToStartOfSection() {}
bool MenuBookTemplateView::CanJumpToEndOfSection() {
    return false;
}
void MenuBookTemplateView::JumpToEndOfSection() {}
void MenuBookTemplateView::UpdateCurrentSpecies(const std::string& speciesID, const std::string& setID) {
    CurrentSpecies = speciesID;
    _currentSetID = setID;
}
const std::vector<std::string>& MenuBookTemplateView::OrderedSetIDs() const {
    return _orderedSetsIDs;
}
UISwipeController* MenuBookTemplateView::SwipeController() const {
    return swipeController.get();
}
void MenuBookTemplateView::OnSwipeDragComplete(int) {}
void MenuBookTemplateView::OnBackButtonPressed() {}
void MenuBookTemplateView::OnHideSelf() {
    _bookOpened = false;
}
void MenuBookTemplateView::PreloadSection(SectionPage, std::int32_t) {}
void MenuBookTemplateView::PreloadPage(SectionPage) {}
bool MenuBookTemplateView::WasPreloaded(SectionPage) const {
    return false;
}
void MenuBookTemplateView::SetUpSpeciesSectionActions(CreateEggAction createEgg,
                                                      ParticleEffectAction particleEffect) {
    createEggAction = std::move(createEgg);
    particleEffectAction = std::move(particleEffect);
}
void MenuBookTemplateView::RefreshMenuBook() {
    openPage.clear();
    _firstOpen = false;
}
void MenuBookTemplateView::OpenSetsPageByID(const std::string& id) {
    openPage = "sets:" + id;
}
void MenuBookTemplateView::OpenSpeciesPageBySpeciesID(const std::string& id) {
    openPage = "species:" + id;
}
void MenuBookTemplateView::OpenMissionPageByMissionID(const std::string& id) {
    openPage = "mission:" + id;
}
void MenuBookTemplateView::OpenHowToPageByPageID(const std::string& id) {
    openPage = "howto:" + id;
}
void MenuBookTemplateView::OnSpeciesPressed(const std::string&) {}
std::int32_t MenuBookTemplateView::GetSetsPageBySetID(const std::string&) const {
    return 1;
}
void MenuBookTemplateView::PreloadSetsPageBySetID(const std::string&) {}
void MenuBookTemplateView::OnContentsPressed() {}
void MenuBookTemplateView::OnSetsPressed() {}
void MenuBookTemplateView::OnEventSetsPressed() {}
void MenuBookTemplateView::OnCreaturesPressed() {}
void MenuBookTemplateView::OnDecorationsPressed() {}
void MenuBookTemplateView::OnMissionsPressed() {}
void MenuBookTemplateView::OnGoalsPressed() {}
void MenuBookTemplateView::OnHowToPressed() {}
void MenuBookTemplateView::HandleTabButtonPressed(PediaBookSection, bool, bool) {}
void MenuBookTemplateView::RefreshMenuBookAttentionBadges() {}
void MenuBookTemplateView::DecrementSectionAttentionBadges(PediaBookSection) {}
int MenuBookTemplateView::GetSectionAttentionBadge(PediaBookSection section) const {
    const auto found = _sectionAttentionBadges.find(section);
    return found != _sectionAttentionBadges.end() ? found->second : 0;
}
MenuBookTemplateView::CompletionTuple MenuBookTemplateView::GetCompletionStageForSection(
    PediaBookSection) const {
    return {-1, -1};
}
void MenuBookTemplateView::SetupInfoButtonZendeskArticle(eng::Button*, const std::string&) {}
void MenuBookTemplateView::PlayButtonAudio() {}
void MenuBookTemplateView::onCreate() {}
void MenuBookTemplateView::onStart() {
    UIViewVGP::onStart();
}
void MenuBookTemplateView::onDestroy() {}
void MenuBookTemplateView::BuildTabLookup() {}
void MenuBookTemplateView::CacheOrderedSetIDs() {}
void MenuBookTemplateView::CloseCurrentSection() {}
void MenuBookTemplateView::UpdatePagination() {}
void MenuBookTemplateView::UpdateTabHighlight() {}
eng::Button* MenuBookTemplateView::TabFor(PediaBookSection section) const {
    const auto found = _sectionToChapterTabObjectLookup.find(section);
    return found != _sectionToChapterTabObjectLookup.end() ? found->second.get() : nullptr;
}
bool MenuBookTemplateView::SpeciesPageMove(std::int32_t, bool) {
    return false;
}
bool MenuBookTemplateView::SetHasNoUnlockSequence(const std::string&) {
    return false;
}
std::int32_t MenuBookTemplateView::SpeciesCountInSet(const std::string&) const {
    return 0;
}
std::vector<std::string> MenuBookTemplateView::SpeciesIDsInSet(const std::string&) const {
    return {};
}
void MenuBookTemplateView::OnSwipeStart(eng::Vector3) {}
void MenuBookTemplateView::OnSwipeMove(eng::Vector3) {}
void MenuBookTemplateView::OnSwipeEnd() {}

}  // namespace VerrinGamePlatform::UI
