#pragma once
// The component that runs a flow graph in its scene: it owns the graph and the blackboard, ticks the
// graph once a frame at the update step while it runs (and only then), and stops it when the component
// goes: the running steps get OnStop(interrupted) and no finish is reported. With StartOnEnable the graph
// starts when the component is enabled in an active object. Main thread.
#include <memory>

#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/Blackboard.h"
#include "engine/Scene/Component.h"

namespace Gatewise::FlowGraph {

class BehaviourTreeOwner : public eng::Component {
public:
    bool StartOnEnable = false;

    // Replaces the graph; a running one is aborted first.
    void SetGraph(std::unique_ptr<BehaviourTree> graph);
    // The graph, or null before one is set.
    BehaviourTree* Graph() const { return _graph.get(); }
    Blackboard& GetBlackboard() { return _blackboard; }

    bool IsRunning() const { return _graph && _graph->IsRunning(); }
    // Starts the graph unless it runs (or there is none); it ticks at once, then every frame.
    void StartBehaviour();
    // Ends a running graph with the result (see BehaviourTree::Stop).
    void StopBehaviour(bool success = true);

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void FollowRunning();

    // The blackboard is declared first so that it outlives the graph, whose steps may read it as they stop.
    Blackboard _blackboard;
    std::unique_ptr<BehaviourTree> _graph;
};

}  // namespace Gatewise::FlowGraph
