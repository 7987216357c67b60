#pragma once
// The handlers of the games page's messages, one per tag (ShelfMessageBridge routes them).
#include <string>

namespace Quorrel::Shelf {

class IShelfMessages {
public:
    virtual ~IShelfMessages() = default;
    virtual void OnLog(const std::string& message) = 0;
    virtual void OnGameVisited(const std::string& gameId) = 0;
    virtual void OnEmailEntered(const std::string& email) = 0;
    virtual void OnExternalLink(const std::string& url) = 0;
    virtual void OnPageRequested(const std::string& pageName) = 0;
    virtual void OnSpecial(const std::string& value) = 0;
};

}  // namespace Quorrel::Shelf
