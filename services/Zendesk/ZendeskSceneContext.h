#pragma once
// The hand-over to a support screen: written by the manager just before it loads the screen's scene,
// read by the screen when it starts. Process-wide in the design, held in the current engine's state.
// Main thread.
#include <cstdint>
#include <optional>

namespace Quorrel::Zendesk {

struct ZendeskGameConfig;
class ZendeskManager;

class ZendeskSceneContext {
public:
    static void Set(const ZendeskGameConfig* config, ZendeskManager* manager,
                    std::optional<std::int64_t> targetId);
    static void Clear();
    static const ZendeskGameConfig* Config();
    static ZendeskManager* Manager();
    static std::optional<std::int64_t> TargetId();
};

}  // namespace Quorrel::Zendesk
