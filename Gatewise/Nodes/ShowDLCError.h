#pragma once
// Login step "Show DLC Error": raises the download-error event for the login screens and, once the player
// has confirmed it, fails on purpose so that the graph runs the download again.
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise::Nodes {

class ShowDLCError : public BaseNode {
protected:
    void OnExecute() override;
    void OnStop(bool interrupted) override;

private:
    void HandleOnDLCErrorProcessed();

    // Ends with the step, so the manager never calls a step that has gone.
    eng::Connection _processed;
};

}  // namespace Gatewise::Nodes
