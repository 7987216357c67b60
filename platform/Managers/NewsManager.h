#pragma once
// The news of the platform server, fetched once per game scene: this game's own news, or the maker's
// cross-game news of which it keeps those meant for this game (ServerConstants::USE_GLOBAL_NEWS). It
// answers whether there is news the player has not read (HasNewNews: never below the score
// "shelfUnlckScr"), pages through the active items and pays an item's reward once.
//
// An item due later or switched off is not listed; the listed items are newest first. An item of this
// game carries its texts as JSON keyed by language, of which "en" is read; a body that does not read (not
// JSON, or no "en" in it) keeps its raw texts and the answer goes on.
//
// Exactly once: a reward is given and its id recorded in the save's claimed rewards in the same call.
//
// A plain object, one per game scene. Server answers reach it through a guard that reads as gone with
// it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "platform-server/GlobalNewsItem.h"
#include "platform-server/NewsItem.h"
#include "platform-server/ServerConstants.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
class LocalisationProvider;
}  // namespace Quorrel::Groundwell::Localisation
namespace Stagehold {
class GlobalNewsData;
class NewsData;
}  // namespace Stagehold
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}

namespace VerrinGamePlatform::Managers {

class CalendarManager;
class MiscManager;
class PlayerInventory;

class NewsManager {
public:
    using Action = std::function<void()>;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using NewsItem = Stagehold::NewsItem;
    using GlobalNewsItem = Stagehold::GlobalNewsItem;

    static constexpr const char* RewardTitlePrefix = "NewsReward_Title:";
    static constexpr const char* GlobalNewsTagPattern = R"(\[([^\]]+)\])";

    using Inject = eng::Deps<IServerCommandFactory&, PlayerInventory&, TimeManager&, ILocalisationProvider&,
                             eng::Optional<CalendarManager>, eng::Optional<Stagehold::ServerConstants>,
                             eng::Optional<MiscManager>>;
    void Init(IServerCommandFactory& serverCommandFactory, PlayerInventory& playerInventory,
              TimeManager& timeManager, ILocalisationProvider& localisationProvider,
              CalendarManager* calendarManager = nullptr,
              Stagehold::ServerConstants* serverConstants = nullptr, MiscManager* miscManager = nullptr);
    NewsManager();
    ~NewsManager();
    NewsManager(const NewsManager&) = delete;
    NewsManager& operator=(const NewsManager&) = delete;

    // Fetches the news of the mode the server constants choose.
    void ManualStart();
    void CleanUpManager();

    bool HasNewNews = false;
    // Run after a fetch when HasNewNews holds.
    Action OnCheckNewsFinished;
    // Run after every successful fetch and every CheckForNewNews.
    Action OnCheckNewNewsFinished;

    void CheckForNewNews();
    void SetHasNewNews();
    bool IsFirstNewsItem() const { return _currentNewsIndex == 0; }
    bool HasNextNewsItem() const {
        return _currentNewsIndex < static_cast<std::int32_t>(_newsItems.size()) - 1;
    }
    bool HasAnyNews() const { return !_newsItems.empty(); }
    // Null when there is none.
    const NewsItem* GetFirstNewsItem() const;
    bool TryGetNextActiveNewsItem(const NewsItem*& newsItem);
    bool TryGetPreviousActiveNewsItem(const NewsItem*& newsItem);
    static bool IsRewardDataForNewsItemValid(const NewsItem& newsItem);
    bool HasRewardBeenClaimed(const NewsItem& newsItem) const;
    // Gives the item's reward and records it, once; false when claimed before.
    bool TryClaimReward(const NewsItem& newsItem);
    void SetLastNewsItemRead();
    void HandleNewsLocalisation(NewsItem& newsItem);

    // One answer's items filtered, dated, read and sorted as a successful fetch does, without the
    // callbacks (the fuzz target's and the benchmark's door).
    void AcceptNewsItems(std::vector<NewsItem> items);
    void AcceptGlobalNewsItems(std::vector<GlobalNewsItem> items);
    // Whether a cross-game item's bracketed game list, when it has one, names this game.
    static bool IsGlobalNewsForThisGame(const std::string& dateText);

    const std::vector<NewsItem>& NewsItems() const { return _newsItems; }
    const std::vector<GlobalNewsItem>& GlobalNewsItems() const { return _globalNewsItems; }
    std::int32_t CurrentNewsIndex() const { return _currentNewsIndex; }
    // Successful answers taken since the start.
    std::size_t NewsAnswers() const { return _newsAnswers; }
    // Reads as gone with this manager, for holders that may outlive it.
    std::weak_ptr<NewsManager*> Guard() const { return _guard; }

private:
    void FetchNewsData();
    void FetchGlobalNewsData();
    void OnNews(Stagehold::NewsData& data);
    void OnGlobalNews(Stagehold::GlobalNewsData& data);
    void FinishFetch();
    // The item's texts from its body's "en" member; a body that does not read keeps them raw.
    static void ReadBodyText(NewsItem& item);
    std::string DateTextOf(std::int32_t activeOn) const;
    bool UsesGlobalNews() const;

    std::vector<NewsItem> _newsItems;
    std::vector<GlobalNewsItem> _globalNewsItems;
    std::int32_t _currentNewsIndex = 0;
    std::size_t _newsAnswers = 0;

    IServerCommandFactory* _serverCommandFactory = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Quorrel::Groundwell::Localisation::LocalisationProvider* _localisationManager = nullptr;
    CalendarManager* _calendarManager = nullptr;
    Stagehold::ServerConstants* _serverConstants = nullptr;
    MiscManager* _miscManager = nullptr;
    std::shared_ptr<NewsManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
