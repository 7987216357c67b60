#pragma once
// The book's Sets chapter: one set page container per set shown on a book page. It decides which sets
// and species are shown and in which order, lays the sets out (SetsLayout: rows, page packing, a set
// taller than a page spread over several), keeps the ids each page shows for the book's lookups, fills
// the empty bottom of a page with a sketch, reuses its containers by position, and forwards the claims
// made on a set page to the collection rules. The event sets section derives from it through the
// overridable steps below.
//
// Downloaded tables may be wrong: a set no species names, a species of no known set, a species whose
// rarity word does not read, a species whose picture has no size are each left out with a warning;
// the book goes on. The sketch atlas is loaded once for the process. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerSet.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SetsLayout.h"

namespace eng {
class Image;
class RichLabel;
class Sprite;
class UiRect;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class SectionSets : public Section {
public:
    using LayoutItem = SetsLayout::LayoutItem;
    using Row = SetsLayout::Row;
    using PageLayoutInfo = SetsLayout::PageLayoutInfo;
    using RowLayout = SetsLayout::RowLayout;
    using SetPtr = SetsLayout::SetPtr;
    using SpeciesList = SetsLayout::SpeciesList;
    using OpenSpeciesSectionAction = MenuBookTemplateView::OpenSpeciesSectionAction;
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;

    class Factory : public eng::Factory<SectionSets> {
    public:
        using eng::Factory<SectionSets>::Create;
        SectionSets& Create(MenuBookTemplateView& menuBookView, OpenSpeciesSectionAction openSpeciesSection,
                            DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "SectionSets";
    // The section's objects, laid out for a page of 600 by 1000.
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* INFO_ARTICLE = "BUTTERFLIES";

    // ---- The template's parts and settings ----
    eng::Ref<eng::UiRect> sketchBox;
    eng::Ref<eng::Image> sketchImage;
    eng::Ref<eng::RichLabel> _swipeReminderText;
    // The spacing of the vertical layout group on the page content.
    float VerticalLayoutSpacing = 0.0f;
    PediaBookSection _sectionType = PediaBookSection::Sets;
    bool _hideEventSets = false;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<PageContainerSet::Factory>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Managers::PlayerInventory>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              PageContainerSet::Factory* pageContainerSetFactory,
              Managers::CollectionManager* collectionManager, Sprites::AssetLoader* assetLoader,
              Managers::PlayerInventory* playerInventory);

    void Setup(MenuBookTemplateView& menuBookView, OpenSpeciesSectionAction openSpeciesSection,
               DecrementAttentionBadgeAction decrementAttentionBadge);
    // Rebuilds every cache and lookup.
    void RefreshSetLayouts();
    void ReloadPage() override;
    void PreloadPage() override;
    void OpenPage(int pageNum);

    // The layout's settings (what the authored section sets) and its caches.
    SetsLayout::Settings& LayoutSettings() { return _layout.settings; }
    SetsLayout& Layout() { return _layout; }
    const RowLayout& GetRowLayoutForSet(const SetPtr& set) { return _layout.GetRowLayoutForSet(set); }
    RowLayout GetRowLayoutForSet(const SetPtr& set, int firstRowIndex, int lastRowIndex) {
        return _layout.GetRowLayoutForSet(set, firstRowIndex, lastRowIndex);
    }
    float GetTotalHeightForSet(const SetPtr& set) { return _layout.GetTotalHeightForSet(set); }
    float GetTotalRowHeightOnPage(const RowLayout& rowLayout) const {
        return _layout.GetTotalRowHeightOnPage(rowLayout);
    }

    // The claim callbacks handed to every set page: each records and pays a reward not yet claimed, then
    // recounts the set's badge and lowers this section's.
    void ClaimCompleteReward(const std::string& setID);
    void ClaimMaxReward(const std::string& setID);
    void ClaimSpecialReward(const std::string& setID);

    const std::vector<eng::Ref<PageContainerSet>>& PageContainerSets() const { return _pageContainerSets; }
    // The collection rules the claims go to; null without them.
    Managers::CollectionManager* CollectionRules() const { return _collectionManager; }
    // The sketch placed on the page last shown, nullptr for none.
    const std::shared_ptr<eng::Sprite>& ShownSketch() const { return _shownSketch; }
    // The pictures every sets section chooses sketches from, loaded once for the process.
    static const std::vector<std::shared_ptr<eng::Sprite>>& Sketches();
    static int SketchAtlasLoads();

protected:
    // The template's objects on an object and its section (of this kind or a subclass).
    static void BuildParts(eng::SceneObject& object, SectionSets& section);
    virtual void CacheSpeciesData();
    virtual bool ShouldDisplay(const Data::SetDetailsItem& set);
    virtual float GetFirstPageBannerHeight(float setSpacing);
    virtual bool TryGetForcedFirstSet(SetPtr& outSet);
    virtual PageContainerSet* CreateSetContainer(const SetPtr& set, const RowLayout& rowLayout,
                                                 float setHeightOnPage, const PageLayoutInfo* pageLayoutInfo);
    virtual void SetFirstPageBannerActive(bool isFirstPage);
    virtual std::optional<Row> GetExtraRow(const Data::SetDetailsItem& set, float layoutWidth);

    // The sets in the given order with their shown species (accessible ones, by display order); a set no
    // species names, and species whose rarity does not read, are left out with a warning.
    std::vector<std::pair<SetPtr, SpeciesList>> ShownSets(std::vector<SetPtr> sets);
    void UpdateAttentionAfterClaim(const std::string& setID);
    // One of the claims above as a set page's callback; it does nothing once the section is gone.
    PageContainerSet::ClaimAction ClaimCallback(void (SectionSets::*claim)(const std::string&));
    OpenSpeciesSectionAction _openSpeciesSection;
    DecrementAttentionBadgeAction _decrementAttentionBadge;
    PageContainerSet::Factory* _pageContainerSetFactory = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;

private:
    void ReadPageSize();
    void PlaceContainer(PageContainerSet& container, int position);
    eng::Task<> InitialiseSketches();
    eng::Task<> FillSpaceWithSketch(int pageNum, eng::Ref<PageContainerSet> setContainer);
    eng::Task<> GenerateAllSketches();
    std::vector<eng::Vector2> SketchSizes() const;

    SetsLayout _layout;
    std::vector<eng::Ref<PageContainerSet>> _pageContainerSets;
    std::shared_ptr<eng::Sprite> _shownSketch;
};

}  // namespace VerrinGamePlatform::UI
