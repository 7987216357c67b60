#include "services/Zendesk/ZendeskLocalisation.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Zendesk {

namespace {

struct State {
    std::string language = "English";
};

}  // namespace

void ZendeskLocalisation::SetLanguage(const std::string& language) {
    eng::engine().state().get<State>().language = language;
}

const std::string& ZendeskLocalisation::Language() {
    return eng::engine().state().get<State>().language;
}

}  // namespace Quorrel::Zendesk
