#pragma once
// The goals chapter: after its chapter page, the active goals of the goals manager in table order, seven
// to a page (goals 1 to 7 on page 2, 8 to 14 on page 3, ...; an empty page 2 when none is active). The
// goals and the pages are taken when the section is made; every showing of a page redraws its rows from
// the saved statuses and counters. Seven rows, made per position on first use, serve every page. A claim
// pays through the goals manager and lowers the Goals tab's badge. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/GoalItem.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerGoal.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::Managers {
class CollectionManager;
class GoalsManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class SectionGoals : public Section {
public:
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;

    static constexpr const char* TemplateName = "SectionGoals";
    static constexpr int GoalsPerPage = 7;
    static void BuildTemplate(eng::SceneObject& object);

    class Factory : public eng::Factory<SectionGoals> {
    public:
        using eng::Factory<SectionGoals>::Create;
        SectionGoals& Create(MenuBookTemplateView& menuBookView,
                             DecrementAttentionBadgeAction decrementAttentionBadge);
    };

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<PageContainerGoal::Factory>, eng::Optional<Managers::GoalsManager>,
                  eng::Optional<Managers::CollectionManager>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              PageContainerGoal::Factory* pageContainerGoalFactory, Managers::GoalsManager* goalsManager,
              Managers::CollectionManager* collectionManager);

    SectionGoals& Setup(MenuBookTemplateView& menuBookView,
                        DecrementAttentionBadgeAction decrementAttentionBadge);
    void ReloadPage() override;
    // The rows' claim.
    void ClaimGoalReward(const std::string& goalID);

    const std::vector<Data::GoalItem>& GoalsCache() const { return goalsCache; }
    // Page number (from 2) to the goals it shows.
    const std::map<int, std::vector<Data::GoalItem>>& PageLookup() const { return pageLookup; }
    Managers::GoalsManager* Goals() const { return _goalsManager; }
    // The rows by position; an empty Ref where none was made yet.
    const std::vector<eng::Ref<PageContainerGoal>>& Rows() const { return _pageContainerGoalCache; }

private:
    void OpenPage(int page);

    std::vector<Data::GoalItem> goalsCache;
    std::map<int, std::vector<Data::GoalItem>> pageLookup;
    std::vector<eng::Ref<PageContainerGoal>> _pageContainerGoalCache;
    std::vector<DecrementAttentionBadgeAction> _decrementAttentionBadge;
    PageContainerGoal::Factory* _pageContainerGoalFactory = nullptr;
    Managers::GoalsManager* _goalsManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
