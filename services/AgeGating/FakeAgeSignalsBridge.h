#pragma once
// The headless bridge: records every call and answers as scripted. The answerer, when set, is asked
// for each call and may give a JSON text, which is sent to the call's receiver object and method (its
// first two text arguments) at the next hand-over step, as the device's message would arrive; no
// answer leaves the request waiting. FailCalls makes calls throw. A test may also Send a message itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/AgeGating/AgeSignalsBridge.h"

namespace Quorrel::AgeGating {

class FakeAgeSignalsBridge : public AgeSignalsBridge {
public:
    struct Call {
        std::string ClassName;
        std::string MethodName;
        std::vector<Argument> Arguments;

        // The text argument at the index, or empty.
        std::string Text(std::size_t index) const;
        std::optional<std::int32_t> Int(std::size_t index) const;
    };
    using Answerer = std::function<std::optional<std::string>(const Call&)>;

    void CallStatic(const std::string& className, const std::string& methodName,
                    const std::vector<Argument>& arguments) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void SetAnswerer(Answerer answerer) { _answerer = std::move(answerer); }
    // Calls throw std::runtime_error with the message until cleared with an empty text.
    void FailCalls(std::string message) { _failure = std::move(message); }

    // A bridge whose store answers every request as for an adult whose age it has assessed.
    static std::unique_ptr<FakeAgeSignalsBridge> AnsweringAsAdult();

    // Delivers a message now, as the device would.
    static void Send(const std::string& objectName, const std::string& methodName, const std::string& json);

private:
    std::vector<Call> _calls;
    Answerer _answerer;
    std::string _failure;
};

}  // namespace Quorrel::AgeGating
