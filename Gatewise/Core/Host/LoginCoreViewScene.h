#pragma once
// Builds the interface scene "LoginCoreView" by code and registers it, replacing an earlier builder of
// that name: the flow host at the root, the graph's owner holding a new login flow graph from the
// factory, the long-running indicator and the login screens' controller, the host and the controller
// injected from the container that made this object. It also registers the login screens' scenes, the
// data-wipe screen's among them, where their names are free, and has the container's object injector
// serve their components, which the controller hands each newly loaded screen.
//
// One object per container, made when the container is built. The registered builder reaches the
// container through a cell this object empties when it goes, so a scene built after the container's end
// has a host without services (its start-up then fails and logs why) instead of reaching freed memory.
#include <functional>
#include <memory>

namespace eng {
class Container;
class Scene;
}  // namespace eng
namespace Gatewise::FlowGraph {
class BehaviourTree;
}

namespace Gatewise {

class LoginCoreViewScene {
public:
    using GraphFactory = std::function<std::unique_ptr<FlowGraph::BehaviourTree>()>;

    LoginCoreViewScene(eng::Container& container, GraphFactory graphFactory);
    ~LoginCoreViewScene();
    LoginCoreViewScene(const LoginCoreViewScene&) = delete;
    LoginCoreViewScene& operator=(const LoginCoreViewScene&) = delete;

    // Builds the host's objects into the scene; injects the host when a container is given.
    static void BuildScene(eng::Scene& scene, eng::Container* container, const GraphFactory& graphFactory);

private:
    std::shared_ptr<eng::Container*> _container;
};

}  // namespace Gatewise
