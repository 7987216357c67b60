/*
 * Fetches news from the server, turns the answer into a list with the newest first, and works out
 * whether the player has unread news by comparing the top item's id with the one saved in the
 * player inventory. Init has to run before ManualStart, which picks one of two fetches; the answer
 * comes back through a guarded callback, is filtered and sorted, and ends in FinishFetch, which
 * updates the flag and calls the listeners. Own news and cross-game news sit in separate lists,
 * and paging and rewards work on own news. Read marks and claimed rewards are stored through the
 * player inventory.
 */
#include "platform/Managers/NewsManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/CheckGlobalNews.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckNews.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Regex/Regex.h"
#include "engine/Time/DateTime.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/NewsData.h"
#include "platform-server/ServerConstants.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Stagehold::ServerCommands::ServerCommand;

// Compared letter for letter, case included, with the names in a cross-game item's tag.
std::string ThisGameName() {
    return std::string(eng::json::detail::enumName(Constants::VerrinConstants::GAME_TYPE));
}

// The pattern is compiled on the first call and shared from then on.
const eng::Regex& GlobalNewsTag() {
    static const eng::Regex tag(NewsManager::GlobalNewsTagPattern);
    return tag;
}

}  // namespace

// The guard holds a pointer to this object, and callbacks keep only weak references to it, so a
// pending request does not extend the manager's life.
NewsManager::NewsManager() : _guard(std::make_shared<NewsManager*>(this)) {}

// Dropping the shared pointer alone is not enough: a callback that has locked the guard keeps it
// alive, and the null tells that holder the manager is gone.
NewsManager::~NewsManager() {
    *_guard = nullptr;
}

// The last three may be null, and each has a fallback: own news without server constants, a date
// text of only the year without a calendar, and an unlock score of 0 without the misc manager.
void NewsManager::Init(IServerCommandFactory& serverCommandFactory, PlayerInventory& playerInventory,
                       TimeManager& timeManager, ILocalisationProvider& localisationProvider,
                       CalendarManager* calendarManager, Stagehold::ServerConstants* serverConstants,
                       MiscManager* miscManager) {
    _serverCommandFactory = &serverCommandFactory;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _localisationProvider = &localisationProvider;
    _calendarManager = calendarManager;
    _serverConstants = serverConstants;
    _miscManager = miscManager;
}

bool NewsManager::UsesGlobalNews() const {
    return _serverConstants != nullptr && _serverConstants->USE_GLOBAL_NEWS;
}

void NewsManager::ManualStart() {
    _localisationManager =
        dynamic_cast<Quorrel::Groundwell::Localisation::LocalisationProvider*>(_localisationProvider);
    if (UsesGlobalNews())
        FetchGlobalNewsData();
    else
        FetchNewsData();
}

void NewsManager::CleanUpManager() {
    _newsItems = {};
    // The index is a position in the list just emptied, so it has to go back with it.
    _currentNewsIndex = 0;
    HasNewNews = false;
    // Emptying the callbacks also releases whatever they captured.
    OnCheckNewsFinished = nullptr;
    OnCheckNewNewsFinished = nullptr;
}

// ---- Fetching ----

namespace {

// The answer's data handed to the manager while it is still there.
template <class Data>
std::function<void(ServerCommand&)> Answered(std::weak_ptr<NewsManager*> guard,
                                             void (NewsManager::*handle)(Data&)) {
    // The lock holds the guard for the length of the call, and both an expired guard and a null
    // inside it mean the manager is gone. An answer whose data is not of the expected type is
    // dropped without touching the manager.
    return [guard = std::move(guard), handle](ServerCommand& done) {
        const auto held = guard.lock();
        if (!held || *held == nullptr) return;
        if (auto data = done.DataAs<Data>()) ((*held)->*handle)(*data);
    };
}

// Keeps the bare pointer, so the text must outlive the command, as string literals do. A failed
// request is only logged: lists, flag and callbacks are left alone.
std::function<void(ServerCommand&)> Failed(const char* text) {
    return [text](ServerCommand&) { eng::logWarning(text); };
}

}  // namespace

void NewsManager::FetchNewsData() {
    if (_serverCommandFactory == nullptr) return;
    auto command =
        _serverCommandFactory->CheckNews(Answered(_guard, &NewsManager::OnNews), Failed("CheckNews FAILURE"));
    if (command) command->Execute();
}

void NewsManager::FetchGlobalNewsData() {
    if (_serverCommandFactory == nullptr) return;
    auto command = _serverCommandFactory->CheckGlobalNews(Answered(_guard, &NewsManager::OnGlobalNews),
                                                          Failed("CheckGlobalNews FAILURE"));
    if (command) command->Execute();
}

void NewsManager::OnNews(Stagehold::NewsData& data) {
    if (data.newsItems.empty()) return;
    ++_newsAnswers;
    // Moves the items out, leaving the answer's own list unusable afterwards.
    AcceptNewsItems(std::move(data.newsItems));
    eng::logInfo("[NewsManager] " + std::to_string(_newsItems.size()) + " news items listed");
    FinishFetch();
}

void NewsManager::OnGlobalNews(Stagehold::GlobalNewsData& data) {
    ++_newsAnswers;
    AcceptGlobalNewsItems(std::move(data.globalNewsItems));
    eng::logInfo("[NewsManager] " + std::to_string(_globalNewsItems.size()) +
                 " cross-game news items listed");
    FinishFetch();
}

// The flag is settled before either callback runs. HasNewNews is read again after the first one,
// so a listener that marks the news read and checks again can keep the second from running.
void NewsManager::FinishFetch() {
    SetHasNewNews();
    if (OnCheckNewNewsFinished) OnCheckNewNewsFinished();
    if (HasNewNews && OnCheckNewsFinished) OnCheckNewsFinished();
}

void NewsManager::AcceptNewsItems(std::vector<NewsItem> items) {
    // Without a time manager the clock reads 0, which holds back every item with a later date.
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    const bool thisGame = Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom;
    for (NewsItem& item : items) {
        if (!item.isActive) continue;
        // A negative time means unset, and the creation time stands in: activeOn -1 with
        // created_on 1000 becomes 1000. If both are negative the item is skipped, since it could
        // be neither timed nor sorted.
        if (item.activeOn < 0) item.activeOn = item.created_on;
        if (item.activeOn < 0) {
            eng::logWarning("[NewsManager] News item " + std::to_string(item.id) +
                            " is skipped: it has no date");
            continue;
        }
        // An item due exactly now is listed; at 1000, one due at 1001 is dropped, not kept for
        // later, and needs another fetch to appear.
        if (now < item.activeOn) continue;
        if (thisGame) {
            item.dateText = DateTextOf(item.activeOn);
            if (item.isInternational) {
                // Only the English entry gets the date text; other languages keep the one they
                // came with.
                const auto english =
                    std::find_if(item._localisedNews.begin(), item._localisedNews.end(),
                                 [](const auto& language) { return language.LanguageCode == "en"; });
                if (english != item._localisedNews.end()) english->DateText = item.dateText;
            } else {
                ReadBodyText(item);
            }
        }
        // Comes after the date is written into the English entry, so the caching sees it.
        HandleNewsLocalisation(item);
        _newsItems.push_back(std::move(item));
    }
    // Newest first; items of one time keep the answer's order.
    std::stable_sort(_newsItems.begin(), _newsItems.end(),
                     [](const NewsItem& a, const NewsItem& b) { return a.activeOn > b.activeOn; });
}

void NewsManager::ReadBodyText(NewsItem& item) {
    const std::optional<eng::json::Value> body = eng::json::Value::parse(item.bodyText);
    // The pointers below point into the parsed body, which therefore has to stay alive until the
    // end of the function.
    const eng::json::Value* english = body && body->isObject() ? body->find("en") : nullptr;
    // A body without its English texts reads as one that is not JSON: it is shown as it came.
    if (english == nullptr) {
        eng::logWarning("Error parsing news item, this isn't valid json: " + item.bodyText);
        return;
    }
    // An "en" member that is not an object leaves both pointers null, so neither text changes and
    // the warning below is logged.
    const eng::json::Value* title = english->isObject() ? english->find("Title") : nullptr;
    const eng::json::Value* text = english->isObject() ? english->find("Body") : nullptr;
    const std::string* titleText = title != nullptr ? title->asString() : nullptr;
    // Title and body are replaced independently: {"en":{"Title":"Hi"}} sets the title to "Hi",
    // keeps the raw JSON as the body and logs a warning.
    if (titleText != nullptr) item.titleText = *titleText;
    const std::string* bodyText = text != nullptr ? text->asString() : nullptr;
    if (bodyText != nullptr) item.bodyText = *bodyText;
    if (titleText == nullptr || bodyText == nullptr)
        eng::logWarning("Error parsing news item language " + english->dump());
}

std::string NewsManager::DateTextOf(std::int32_t activeOn) const {
    const eng::DateTime date = eng::DateTime::FromUnixSeconds(activeOn);
    const std::string year = std::to_string(date.Year());
    if (_calendarManager == nullptr) return year;
    return _calendarManager->GetCalendarDateString(date) + " " + year;
}

// The language is read at the moment of the call, so after a language change an item needs this
// call again.
void NewsManager::HandleNewsLocalisation(NewsItem& newsItem) {
    if (!newsItem.isInternational) return;
    newsItem.CacheLocalisedText(_localisationProvider != nullptr ? _localisationProvider->LanguageCode()
                                                                 : "en");
}

// No tag means the item is for every game, and "[]" counts as no tag because the pattern wants at
// least one character. With "[A, B]" the list is "A, B": the first pass reads "A" up to the comma
// at 1, the second reads " B" from 2 to the end at 4, and start becomes 5, which ends the loop.
bool NewsManager::IsGlobalNewsForThisGame(const std::string& dateText) {
    const eng::RegexMatch match = GlobalNewsTag().match(dateText);
    if (!match.success()) return true;
    const std::string game = ThisGameName();
    const std::string& list = match.group(1).value;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(start, end - start);
        // Removes blanks inside the name as well as around it, so "My Game" is compared as
        // "MyGame".
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (name == game) return true;
        start = end + 1;
    }
    return false;
}

void NewsManager::AcceptGlobalNewsItems(std::vector<GlobalNewsItem> items) {
    for (GlobalNewsItem& item : items)
        if (IsGlobalNewsForThisGame(item.date_text)) _globalNewsItems.push_back(std::move(item));
    // Ordered by id, not by date: the highest id counts as the newest, which SetHasNewNews and
    // SetLastNewsItemRead rely on.
    std::stable_sort(_globalNewsItems.begin(), _globalNewsItems.end(),
                     [](const GlobalNewsItem& a, const GlobalNewsItem& b) { return a.id > b.id; });
}

// ---- The new-news flag and the read marks ----

void NewsManager::CheckForNewNews() {
    // Works from the items already in hand without asking the server, and does not run
    // OnCheckNewsFinished even when there is new news.
    SetHasNewNews();
    if (OnCheckNewNewsFinished) OnCheckNewNewsFinished();
}

// The checks go from the score to an empty list, then a missing read mark, then the id. Without an
// inventory the flag keeps its last value.
void NewsManager::SetHasNewNews() {
    if (_playerInventory == nullptr) return;
    const std::int32_t unlockScore =
        _miscManager != nullptr ? _miscManager->GetMiscValue<int>("shelfUnlckScr") : 0;
    if (_playerInventory->Score() < unlockScore) {
        HasNewNews = false;
        return;
    }
    const bool global = UsesGlobalNews();
    if (global ? _globalNewsItems.empty() : _newsItems.empty()) {
        HasNewNews = false;
        return;
    }
    const std::optional<std::string> lastRead = _playerInventory->GetLastReadNewsItemID();
    if (!lastRead || lastRead->empty()) {
        HasNewNews = true;
        return;
    }
    // The front is the newest because both lists are kept sorted, and it exists because an empty
    // list returned above.
    const std::int32_t newest = global ? _globalNewsItems.front().id : _newsItems.front().id;
    // Any difference counts as new: newest 12 against a saved "12" is read, against "11" it is
    // not.
    HasNewNews = std::to_string(newest) != *lastRead;
}

void NewsManager::SetLastNewsItemRead() {
    if (_playerInventory == nullptr) return;
    if (UsesGlobalNews()) {
        // Cross-game news has no page index here, so the top two items are marked.
        if (!_globalNewsItems.empty())
            _playerInventory->SetLastReadNewsItemID(std::to_string(_globalNewsItems[0].id));
        if (_globalNewsItems.size() >= 2)
            _playerInventory->SetSecondLastReadNewsItemID(std::to_string(_globalNewsItems[1].id));
        return;
    }
    // Own news marks the item being paged to and the one after it. On the last item there is no
    // next, and the saved second mark stays as it was.
    const auto index = static_cast<std::size_t>(_currentNewsIndex);
    if (index < _newsItems.size())
        _playerInventory->SetLastReadNewsItemID(std::to_string(_newsItems[index].id));
    if (HasNextNewsItem())
        _playerInventory->SetSecondLastReadNewsItemID(std::to_string(_newsItems[index + 1].id));
}

// ---- Paging ----

const NewsManager::NewsItem* NewsManager::GetFirstNewsItem() const {
    // Points into the list, so it holds only until the list changes.
    return _newsItems.empty() ? nullptr : &_newsItems.front();
}

bool NewsManager::TryGetNextActiveNewsItem(const NewsItem*& newsItem) {
    // The index moves before the item is looked at and stays where the search stopped, even when
    // nothing is found.
    while (HasNextNewsItem()) {
        ++_currentNewsIndex;
        const NewsItem& item = _newsItems[static_cast<std::size_t>(_currentNewsIndex)];
        if (item.isActive) {
            newsItem = &item;
            return true;
        }
    }
    newsItem = nullptr;
    return false;
}

bool NewsManager::TryGetPreviousActiveNewsItem(const NewsItem*& newsItem) {
    while (true) {
        if (_currentNewsIndex <= 0) {
            // At the start the answer is false but the first item is still handed out, unlike the
            // forward search, which gives null. From index 1, one call returns item 0 with true,
            // and the next returns the same item with false. It is null only for an empty list.
            newsItem = GetFirstNewsItem();
            return false;
        }
        --_currentNewsIndex;
        const NewsItem& item = _newsItems[static_cast<std::size_t>(_currentNewsIndex)];
        if (item.isActive) {
            newsItem = &item;
            return true;
        }
    }
}

// ---- Rewards ----

bool NewsManager::IsRewardDataForNewsItemValid(const NewsItem& newsItem) {
    // Tells only that a reward object is present, not that it holds anything.
    return newsItem.RewardObject.has_value();
}

bool NewsManager::HasRewardBeenClaimed(const NewsItem& newsItem) const {
    if (_playerInventory == nullptr) return false;
    const std::vector<std::string> claimed = _playerInventory->GetClaimedNewsRewards();
    return std::find(claimed.begin(), claimed.end(), std::to_string(newsItem.id)) != claimed.end();
}

bool NewsManager::TryClaimReward(const NewsItem& newsItem) {
    // The claimed check comes before anything is given, so a repeated call gives nothing.
    if (_playerInventory == nullptr || HasRewardBeenClaimed(newsItem)) return false;
    // Given and recorded in one call: a kill keeps both or neither.
    if (newsItem.RewardObject)
        for (const Stagehold::Reward& reward : newsItem.RewardObject->Rewards) {
            // An item of this game's own texts has no localised title cached: its title stands in.
            const std::string& title =
                newsItem.LocalisedTitle.empty() ? newsItem.titleText : newsItem.LocalisedTitle;
            // Only "HC" rewards carry the title along: "Hello" becomes "NewsReward_Title:Hello",
            // while other types pass an empty text.
            const std::string extraInfo =
                reward.ItemTypeString == "HC" ? RewardTitlePrefix + title : std::string();
            _playerInventory->GiveItems(reward.ItemTypeString, reward.ItemCount, extraInfo);
        }
    // Runs once after all rewards of the item, since the record is per item and not per reward.
    _playerInventory->AddClaimedNewsReward(std::to_string(newsItem.id));
    return true;
}

}  // namespace VerrinGamePlatform::Managers
