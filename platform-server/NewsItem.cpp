/*
 * Picks the texts of a news item for one language and keeps them in the Localised fields.
 * CacheLocalisedText repeats the work only when the title is empty or the language differs from
 * the cached one, and falls back to "en" when the wanted language is not found.
 */
#include "platform-server/NewsItem.h"

namespace Stagehold {

void NewsItem::CacheLocalisedText(const std::string& languageCode) {
    if (LocalisedTitle.empty() || CachedLanguageCode != languageCode) {
        if (!CacheLocalisation(languageCode)) CacheLocalisation("en");
    }
}

bool NewsItem::CacheLocalisation(const std::string& languageCode) {
    // The plain texts are set first, so a search that finds no match still leaves a title to show.
    // An item that is not international stops there and counts as found.
    CachedLanguageCode = languageCode;
    LocalisedTitle = titleText;
    LocalisedBody = bodyText;
    LocalisedDateText = dateText;
    if (!isInternational) return true;
    for (const NewsLanguage& language : _localisedNews) {
        if (language.LanguageCode != languageCode) continue;
        LocalisedTitle = language.Title;
        LocalisedBody = language.Body;
        LocalisedButton = language.Button;
        LocalisedDateText = language.DateText;
        return true;
    }
    return false;
}

std::string NewsItem::ToString() const {
    return "NewsItem(id:" + std::to_string(id) +
           ", Title:" + (LocalisedTitle.empty() ? titleText : LocalisedTitle) + ")";
}

}  // namespace Stagehold
