#pragma once
// One entry of the game's news. An international entry carries its translations as JSON text in
// bodyText; CacheLocalisedText picks one language's texts (English when the language is missing).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform-server/NewsLanguage.h"
#include "platform-server/NewsReward.h"

namespace Stagehold {

class NewsItem {
public:
    std::int32_t id = 0;
    std::int32_t created_on = 0;
    std::string titleText;
    std::string bodyText;
    std::string dateText;
    std::string discussLink;
    std::string imageUrl;
    std::string inGameMenu;
    bool isActive = false;
    bool isInternational = false;
    bool isShareable = false;
    std::int32_t activeOn = -1;
    std::string rewardData;
    std::vector<NewsLanguage> _localisedNews;
    std::optional<NewsReward> RewardObject;
    std::string LocalisedTitle;
    std::string LocalisedBody;
    std::string LocalisedButton;
    std::string LocalisedDateText;
    std::string CachedLanguageCode;

    void CacheLocalisedText(const std::string& languageCode);
    bool CacheLocalisation(const std::string& languageCode);
    std::string ToString() const;
};

}  // namespace Stagehold
