#pragma once
// Login step "Load DLC Assets": awaits the game's asset loader with the flow's token and ends with
// success once it has loaded; a failed or cancelled load ends the step with failure, so the flow does not
// wait for ever. Without a loader it ends at once with success. The load is tied to the step's life.
#include <string>

#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class LoadAssets : public BaseNode {
protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    eng::Task<> Load();

    enum class LoadState { None, Loaded, Failed };
    LoadState _assetsLoaded = LoadState::None;
    std::string _failure;
};

}  // namespace Gatewise::Nodes
