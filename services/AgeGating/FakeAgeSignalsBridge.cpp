/*
 * Each call is recorded first, then either throws the set failure or goes to the answerer, whose
 * text is posted to the engine and reaches the receiver after the call has returned. Arguments are
 * read by position: receiver object, receiver method, then the request's token, which the
 * ready-made adult answer repeats.
 */
#include "services/AgeGating/FakeAgeSignalsBridge.h"

#include <stdexcept>

#include "engine/Runtime/Engine.h"
#include "services/AgeGating/NativeAgeSignalReceiver.h"

namespace Quorrel::AgeGating {

// A number at the index gives empty too, so the result can't tell a wrong type from a missing
// argument.
std::string FakeAgeSignalsBridge::Call::Text(std::size_t index) const {
    if (index >= Arguments.size()) return {};
    const auto* text = std::get_if<std::string>(&Arguments[index]);
    return text ? *text : std::string();
}

std::optional<std::int32_t> FakeAgeSignalsBridge::Call::Int(std::size_t index) const {
    if (index >= Arguments.size()) return std::nullopt;
    const auto* value = std::get_if<std::int32_t>(&Arguments[index]);
    return value ? std::optional<std::int32_t>(*value) : std::nullopt;
}

void FakeAgeSignalsBridge::CallStatic(const std::string& className, const std::string& methodName,
                                      const std::vector<Argument>& arguments) {
    // Recorded before the failure check, so a call that throws still shows up in Calls().
    _calls.push_back(Call{className, methodName, arguments});
    if (!_failure.empty()) throw std::runtime_error(_failure);
    if (!_answerer) return;
    const Call& call = _calls.back();
    std::optional<std::string> answer = _answerer(call);
    if (!answer) return;
    // The device answers later, on the main thread's hand-over: never inside the call.
    eng::engine().post([object = call.Text(0), method = call.Text(1), json = std::move(*answer)] {
        // Works on its own copies and not on the bridge, which may be gone by then.
        Send(object, method, json);
    });
}

std::unique_ptr<FakeAgeSignalsBridge> FakeAgeSignalsBridge::AnsweringAsAdult() {
    auto bridge = std::make_unique<FakeAgeSignalsBridge>();
    bridge->SetAnswerer([](const Call& call) {
        // The token must come back unchanged, because the receiver finds the waiting request by
        // it.
        return std::optional<std::string>(
            R"({"token":")" + call.Text(2) +
            R"(","accessStatus":"shared","source":"ASSESSED","hasLowerBound":true,"lowerBound":21})");
    });
    return bridge;
}

void FakeAgeSignalsBridge::Send(const std::string& objectName, const std::string& methodName,
                                const std::string& json) {
    NativeAgeSignalReceiver::SendMessage(objectName, methodName, json);
}

}  // namespace Quorrel::AgeGating
