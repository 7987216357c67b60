/*
 * Pages the active goals and shows them in a fixed set of reused rows. Setup copies the goals from
 * the manager and sorts them into pageLookup by page number, starting at page 2 after the chapter
 * page. ReloadPage leaves page 1 to the chapter title and passes other pages to OpenPage, which
 * fills the rows. A row's claim comes back through ClaimGoalReward, which asks the manager first
 * and then tells the badge callbacks.
 */
#include "platform/UI/Book/SectionGoals.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Managers/GoalsManager.h"

namespace VerrinGamePlatform::UI {

SectionGoals& SectionGoals::Factory::Create(MenuBookTemplateView& menuBookView,
                                            DecrementAttentionBadgeAction decrementAttentionBadge) {
    return eng::Factory<SectionGoals>::Create().Setup(menuBookView, std::move(decrementAttentionBadge));
}

void SectionGoals::BuildTemplate(eng::SceneObject& object) {
    auto& section = object.addComponent<SectionGoals>();
    eng::SceneObject& page = object.createChild("VerticalLayout");
    section.VerticalLayout = page.addComponent<eng::UiRect>();
    section.VerticalLayout->setSizeDelta({600.0f, 1000.0f});
    section.PageNumLabel = object.createChild("PageNumber").addComponent<eng::RichLabel>();
    section.LocalPageNumLabel = object.createChild("LocalPageNumber").addComponent<eng::RichLabel>();
    section.ChapterPageContainer = object.createChild("ChapterPage");
    section._infoButton = object.createChild("InfoButton").addComponent<eng::Button>();
    section.SectionTitleText = "GLISSOMPEDIA_TITLE_GOALS";
}

void SectionGoals::Init(VGPGameConfiguration* gameConfig,
                        PageContainerChapter::Factory* pageContainerChapterFactory,
                        ILocalisationProvider* localisation, Data::Reference* reference,
                        PageContainerGoal::Factory* pageContainerGoalFactory,
                        Managers::GoalsManager* goalsManager,
                        Managers::CollectionManager* /*collectionManager*/) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _pageContainerGoalFactory = pageContainerGoalFactory;
    _goalsManager = goalsManager;
    _containerCountPerPage = GoalsPerPage;
}

SectionGoals& SectionGoals::Setup(MenuBookTemplateView& menuBookView,
                                  DecrementAttentionBadgeAction decrementAttentionBadge) {
    SetMenuBookView(&menuBookView);
    if (decrementAttentionBadge) _decrementAttentionBadge.push_back(std::move(decrementAttentionBadge));
    // Inactive goals are dropped before paging, so they leave no gaps in the rows.
    goalsCache.clear();
    if (_goalsManager != nullptr)
        for (const Data::GoalItem& goal : _goalsManager->GoalsDetails())
            if (goal.active) goalsCache.push_back(goal);
    pageLookup.clear();
    _pageLookUpForID.clear();
    for (std::size_t i = 0; i < goalsCache.size(); ++i) {
        // If GoalsPerPage were 4, goals 0 to 3 would go to page 2 and goal 4 to page 3.
        const int page = 2 + static_cast<int>(i) / GoalsPerPage;
        pageLookup[page].push_back(goalsCache[i]);
        // Page 2 needs one list, page 3 two. Page numbers rise by at most one per goal, so adding
        // a single list is enough and back() is the current page's.
        if (_pageLookUpForID.size() < static_cast<std::size_t>(page - 1)) _pageLookUpForID.emplace_back();
        _pageLookUpForID.back().push_back(goalsCache[i].id);
    }
    // The map is ordered, so its last key is the last page. Without goals, page 2 remains and
    // shows rows without a goal.
    SetSectionPageCount(pageLookup.empty() ? 2 : pageLookup.rbegin()->first);
    BookSectionType = PediaBookSection::Goals;
    return *this;
}

void SectionGoals::ReloadPage() {
    ActivateChapterTitlePage();
    if (SectionActivePageIndex() == 1) return;
    OpenPage(SectionActivePageIndex());
}

void SectionGoals::OpenPage(int page) {
    if (_pageContainerGoalFactory == nullptr) return;
    // Rows already made survive the resize; only the first call adds empty entries.
    _pageContainerGoalCache.resize(GoalsPerPage);
    const auto found = pageLookup.find(page);
    for (int i = 0; i < GoalsPerPage; ++i) {
        // Points into pageLookup, so it holds only until Setup next clears the map. Rows beyond
        // the page's goals get nullptr, which replaces what they showed before.
        const Data::GoalItem* goal = found != pageLookup.end() && i < static_cast<int>(found->second.size())
                                         ? &found->second[i]
                                         : nullptr;
        // Bound anew for each row because it is moved into the row below.
        PageContainerGoal::ClaimGoalRewardAction claim = eng::bind(this, &SectionGoals::ClaimGoalReward);
        PageContainerGoal* row = _pageContainerGoalCache[static_cast<std::size_t>(i)].get();
        if (row == nullptr) {
            row = &_pageContainerGoalFactory->Create(goal, std::move(claim));
            row->SetRootObject(&row->sceneObject());
            // The topmost ancestor is found before the row is attached to the layout; afterwards
            // the climb would go on past the row's own objects.
            eng::SceneObject* top = &row->sceneObject();
            while (top->parent() != nullptr) top = top->parent();
            if (eng::UiRect* layout = VerticalLayout.get()) top->setParent(&layout->sceneObject(), false);
            _pageContainerGoalCache[static_cast<std::size_t>(i)] = eng::Ref<PageContainerGoal>(*row);
            row->ManualStart();
            // Row 0 has no row above it to be divided from. It is reused for later pages, so this
            // is done only when it is made.
            if (eng::SceneObject* divider = row->Divider.get(); divider != nullptr && i == 0)
                divider->setActive(false);
        } else {
            row->Setup(goal, std::move(claim));
            row->ManualStart();
        }
    }
}

void SectionGoals::ClaimGoalReward(const std::string& goalID) {
    // A refused claim (a second press) paid nothing, so the badge stays.
    if (_goalsManager == nullptr || !_goalsManager->ClaimReward(goalID)) return;
    // Setup stores only callbacks that are set, and each of them is told which chapter's badge to
    // lower.
    for (const DecrementAttentionBadgeAction& decrement : _decrementAttentionBadge)
        if (decrement) decrement(PediaBookSection::Goals);
}

}  // namespace VerrinGamePlatform::UI
