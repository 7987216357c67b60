#pragma once
// The store's age-signal bridge on the device side, as the game reaches it: static calls on a named
// platform class with text and integer arguments. Answers come back later as a message (a JSON text)
// to a named receiver object and method, which NativeAgeSignalReceiver::SendMessage delivers. Any call
// may throw when the platform call fails. One per engine (ageSignalsBridge()); headless, its default is
// the scriptable FakeAgeSignalsBridge. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Quorrel::AgeGating {

class AgeSignalsBridge {
public:
    using Argument = std::variant<std::string, std::int32_t>;

    virtual ~AgeSignalsBridge() = default;
    virtual void CallStatic(const std::string& className, const std::string& methodName,
                            const std::vector<Argument>& arguments) = 0;
};

// The current engine's bridge (a FakeAgeSignalsBridge unless one was set).
AgeSignalsBridge& ageSignalsBridge();
void setAgeSignalsBridge(std::unique_ptr<AgeSignalsBridge> bridge);

}  // namespace Quorrel::AgeGating
