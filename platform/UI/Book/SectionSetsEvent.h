#pragma once
// The book's event sets chapter: the sets whose species come from mini events, shown only once the
// player has unlocked one of their species, most recently started first. The set the running (or else
// the next) mini event rewards comes first; while no event runs and the next event's set cannot be
// shown ahead, the first page keeps room for a banner counting down to the next event. Below every set
// a row holds the set's mini-event reward decoration. The layout is rebuilt when an event starts in this
// run, ends, or the next event changes; an event that starts in this run also closes the book.
//
// Its subscriptions are scoped connections; the count-down is redrawn once a second. Main thread only.
#include <optional>
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/Signals/Connection.h"
#include "platform/UI/Book/PageContainerSetEvent.h"
#include "platform/UI/Book/SectionSets.h"

namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class SectionSetsEvent : public SectionSets {
public:
    class Factory : public eng::Factory<SectionSetsEvent> {
    public:
        using eng::Factory<SectionSetsEvent>::Create;
        SectionSetsEvent& Create(MenuBookTemplateView& menuBookView,
                                 OpenSpeciesSectionAction openSpeciesSection,
                                 DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "SectionSetsEvent";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* BANNER_TEXT = "GLISSOMPEDIA_SET_UNLOCK_MINIEVENT";

    // ---- The template's parts and settings ----
    float _firstPageBannerHeight = 0.0f;
    eng::Ref<eng::SceneObject> _firstPageBanner;
    eng::Ref<eng::RichLabel> _nextEventDescription, _nextEventCountdown;
    eng::Vector2 _decorationDisplaySize{100.0f, 100.0f};
    float _decorationBackingOverflow = 0.45f;
    float _decorationVerticalOffset = 0.0f;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<PageContainerSet::Factory>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<Managers::IMiniEventManager>, eng::Optional<Managers::MiniEventManager>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<PageContainerSetEvent::Factory>>;
    // The mini-event rules answer the queries; the manager itself (when there is one) tells when to
    // rebuild.
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              PageContainerSet::Factory* pageContainerSetFactory,
              Managers::CollectionManager* collectionManager, Sprites::AssetLoader* assetLoader,
              Managers::PlayerInventory* playerInventory, Managers::IMiniEventManager* miniEventRules,
              Managers::MiniEventManager* miniEventManager, StaticInterfaceLayer* staticInterfaceLayer,
              PageContainerSetEvent::Factory* pageContainerSetEventFactory);

    void HandleOnMiniEventStarted(bool startedThisSession);
    void HandleOnMiniEventEnded();
    void HandleOnSpeciesAddedDebug();

    eng::Vector2 DecorationBackingSize() const {
        return _decorationDisplaySize * (1.0f + _decorationBackingOverflow);
    }
    bool BannerShown() const;

protected:
    void CacheSpeciesData() override;
    bool ShouldDisplay(const Data::SetDetailsItem& set) override;
    float GetFirstPageBannerHeight(float setSpacing) override;
    bool TryGetForcedFirstSet(SetPtr& outSet) override;
    PageContainerSet* CreateSetContainer(const SetPtr& set, const RowLayout& rowLayout, float setHeightOnPage,
                                         const PageLayoutInfo* pageLayoutInfo) override;
    void SetFirstPageBannerActive(bool isFirstPage) override;
    std::optional<Row> GetExtraRow(const Data::SetDetailsItem& set, float layoutWidth) override;
    void onUpdate() override;

private:
    void CloseToBottomButtons();
    bool AnyEventActive() const;

    Managers::IMiniEventManager* _miniEventRules = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    PageContainerSetEvent::Factory* _pageContainerSetEventFactory = nullptr;
    bool _initialized = false;
    float _updateTimer = 1.0f;
    eng::Connection _startedConnection, _endedConnection, _nextUpdatedConnection, _speciesAddedConnection;
};

}  // namespace VerrinGamePlatform::UI
