/*
 * Connects the games page to its message handler. The injected script forwards the page's message
 * events to the host object, Route splits a raw message into tag and payload and calls the handler
 * method for that tag, and TryParsePage turns a page name or number into a page.
 */
#include "services/Shelf/ShelfMessageBridge.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Regex/Regex.h"
#include "engine/Text/Strings.h"

namespace Quorrel::Shelf {

namespace {

// Built on first use and shared from then on, so the pattern is not compiled for each message.
const eng::Regex& Tag() {
    static const eng::Regex tag(ShelfMessageBridge::TagPattern, eng::RegexOptions::Singleline);
    return tag;
}

}  // namespace

const std::string& ShelfMessageBridge::InjectedJavaScript() {
    // The flag on the window makes a second injection into the same page do nothing; without it
    // each message would be forwarded once per injection.
    static const std::string script =
        "(function(){if(window.__shelfBridge)return;window.__shelfBridge=true;"
        "window.addEventListener('message',function(e){if(e&&e.data){"
        "window.gameHost&&window.gameHost.postMessage(e.data);}});})();";
    return script;
}

void ShelfMessageBridge::Route(const std::string& raw, IShelfMessages* handler) {
    if (handler == nullptr || raw.empty()) return;
    // Tested before the pattern runs, so an oversized message costs no matching, and only its
    // length reaches the log.
    if (raw.size() > MaxMessageBytes) {
        eng::logWarning("[shelf] message refused: " + std::to_string(raw.size()) + " bytes, over " +
                        std::to_string(MaxMessageBytes));
        return;
    }
    std::string tag;
    // Without a match the tag stays empty and the whole text remains the payload, which ends in
    // the warning below.
    std::string payload = raw;
    const eng::RegexMatch match = Tag().match(raw);
    if (match.success()) {
        tag = match.group(1).value;
        // Cuts off as many characters as the match is long, which relies on the match beginning at
        // the start of the message.
        payload = raw.substr(match.length());
    }
    // Tags are compared exactly, case included. A finished page load needs no action, but has its
    // own branch to stay out of the warning.
    if (tag == "log")
        handler->OnLog(payload);
    else if (tag == "gameVisited")
        handler->OnGameVisited(payload);
    else if (tag == "emailEntered")
        handler->OnEmailEntered(payload);
    else if (tag == "openExternalLink")
        handler->OnExternalLink(payload);
    else if (tag == "openPageInWebview")
        handler->OnPageRequested(payload);
    else if (tag == "special")
        handler->OnSpecial(payload);
    else if (tag == "pageFinishedLoading")
        return;
    else
        eng::logWarning("[shelf] unhandled message: " + raw);
}

// Names match in either case, so "News" and "news" are the same page. The output is written only
// when the result is true, so a caller's earlier value survives a refusal.
bool ShelfMessageBridge::TryParsePage(const std::string& pageName, ShelfPage& page) {
    const std::string name = eng::toLowerInvariant(pageName);
    constexpr std::pair<const char*, ShelfPage> names[] = {{"none", ShelfPage::None},
                                                           {"home", ShelfPage::Home},
                                                           {"news", ShelfPage::News},
                                                           {"subscribe", ShelfPage::Subscribe},
                                                           {"about", ShelfPage::About}};
    for (const auto& [text, value] : names)
        if (name == text) {
            page = value;
            return true;
        }
    // A number, as enumeration parsing takes one (any value, named or not).
    if (name.empty() || name.size() > 10) return false;
    // A sign needs at least one digit after it: "-3" goes on, while "-" and "3a" are refused.
    std::size_t i = name[0] == '-' || name[0] == '+' ? 1 : 0;
    if (i == name.size()) return false;
    for (std::size_t j = i; j < name.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(name[j]))) return false;
    // At most ten characters get this far, so the conversion cannot overflow; the range test then
    // refuses a value such as 9999999999, which does not fit 32 bits.
    const long long value = std::strtoll(name.c_str(), nullptr, 10);
    if (value < INT32_MIN || value > INT32_MAX) return false;
    page = static_cast<ShelfPage>(value);
    return true;
}

}  // namespace Quorrel::Shelf
