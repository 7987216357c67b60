#pragma once
// The least the privacy steps need of the error logger: a custom-message report, sent by the logger
// once privacy start-up allows it. The message must carry no token, password or receipt.
#include <string>

namespace Gatewise {

class ITechnicalErrorReporter {
public:
    virtual ~ITechnicalErrorReporter() = default;
    virtual void LogCustomMessage(const std::string& message, const std::string& stackTrace,
                                  const std::string& customTrace) = 0;
};

}  // namespace Gatewise
