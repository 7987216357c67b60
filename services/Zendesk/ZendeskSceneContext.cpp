/*
 * Keeps one hand-over struct in the current engine's state slot, which Set, Clear and the getters
 * share. After Clear the getters give null pointers and an empty optional.
 */
#include "services/Zendesk/ZendeskSceneContext.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Zendesk {

namespace {

struct SceneContextState {
    // Both pointers are borrowed: nothing here deletes what they point to.
    const ZendeskGameConfig* config = nullptr;
    ZendeskManager* manager = nullptr;
    std::optional<std::int64_t> targetId;
};

SceneContextState& SceneContextCurrent() {
    return eng::engine().state().get<SceneContextState>();
}

}  // namespace

void ZendeskSceneContext::Set(const ZendeskGameConfig* config, ZendeskManager* manager,
                              std::optional<std::int64_t> targetId) {
    // The struct is replaced whole, so an earlier target id can't stay behind when the new
    // hand-over has none.
    SceneContextCurrent() = SceneContextState{config, manager, targetId};
}

void ZendeskSceneContext::Clear() {
    SceneContextCurrent() = SceneContextState{};
}

const ZendeskGameConfig* ZendeskSceneContext::Config() {
    return SceneContextCurrent().config;
}

ZendeskManager* ZendeskSceneContext::Manager() {
    return SceneContextCurrent().manager;
}

std::optional<std::int64_t> ZendeskSceneContext::TargetId() {
    return SceneContextCurrent().targetId;
}

}  // namespace Quorrel::Zendesk
