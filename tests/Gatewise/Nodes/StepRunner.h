#pragma once
// A flow host and a graph owner on one scene object, for running login steps and graphs the way the
// login core does: the host publishes its services, the owner ticks the graph, and each finish is
// recorded.
#include <memory>
#include <utility>
#include <vector>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"

namespace test {

class StepRunner {
public:
    explicit StepRunner(eng::Engine& engine) {
        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<Gatewise::LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<Gatewise::FlowGraph::BehaviourTreeOwner>();
        host->_behaviourTreeOwner = eng::Ref<Gatewise::FlowGraph::BehaviourTreeOwner>(owner);
    }

    // Starts a graph of the one step; the step stays owned by the graph.
    template <class T>
    T& Run(std::unique_ptr<T> step) {
        T& ref = *step;
        RunGraph(std::make_unique<Gatewise::FlowGraph::ActionNode>(std::move(step)));
        return ref;
    }
    void RunGraph(std::unique_ptr<Gatewise::FlowGraph::Node> root) {
        finished.clear();
        owner->SetGraph(std::make_unique<Gatewise::FlowGraph::BehaviourTree>(std::move(root)));
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
    }
    Gatewise::FlowGraph::Blackboard& blackboard() { return owner->GetBlackboard(); }

    Gatewise::LoginCoreView* host = nullptr;
    Gatewise::FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
};

}  // namespace test
