#pragma once
// The texts of one news entry in one language.
#include <string>

namespace Stagehold {

class NewsLanguage {
public:
    std::string LanguageCode;
    std::string Title;
    std::string Body;
    std::string Button;
    std::string DateText;
};

}  // namespace Stagehold
