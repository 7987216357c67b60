/*
 * Builds the 16 reward nodes and passes the page's bind, position and refresh calls on to them. A
 * node's index in RewardNodes ties it to its reward, its place and its segment's angle, so the
 * order of that vector must not change.
 */
#include "platform/UI/MiniEventRewardPathBlock.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiBuilder.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr float ColumnSpacing = 230.0f;
constexpr float RowSpacing = 180.0f;

// Node i's place: rows of four from the top, the second and fourth running back.
eng::Vector3 NodePosition(int i) {
    // The index is not checked, so a longer rotation table needs longer tables here too.
    static constexpr int Column[16] = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0};
    static constexpr int Row[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    // Subtracting from 1.5 centres the grid on the block. Node 5 has column 2 and row 1: x = 0.5 *
    // 230 = 115, y = 0.5 * 180 = 90.
    return {(static_cast<float>(Column[i]) - 1.5f) * ColumnSpacing,
            (1.5f - static_cast<float>(Row[i])) * RowSpacing, 0.0f};
}

}  // namespace

MiniEventRewardPathBlock& MiniEventRewardPathBlock::Build(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.65f}, {960.0f, 720.0f});
    auto& block = object.addComponent<MiniEventRewardPathBlock>();
    for (int i = 0; i < static_cast<int>(NODE_BACK_PATH_ROTATIONZ.size()); ++i)
        block.RewardNodes.push_back(
            MiniEventRewardPathNode::Build(object, "RewardNode" + std::to_string(i), NodePosition(i)));
    return block;
}

// Binding refreshes the nodes, so they need their own services first.
void MiniEventRewardPathBlock::Init(Managers::MiniEventManager* miniEventManager) {
    _miniEventManager = miniEventManager;
    BindNodeData();
}

void MiniEventRewardPathBlock::BindNodeData() {
    for (std::size_t i = 0; i < RewardNodes.size(); ++i)
        if (MiniEventRewardPathNode* node = RewardNodes[i].get()) node->BindData(static_cast<int>(i));
}

void MiniEventRewardPathBlock::InitPathPositions() {
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < RewardNodes.size() && i < NODE_BACK_PATH_ROTATIONZ.size(); ++i)
        if (MiniEventRewardPathNode* node = RewardNodes[i].get()) node->Init(NODE_BACK_PATH_ROTATIONZ[i]);
}

void MiniEventRewardPathBlock::RefreshBlock() {
    for (const eng::Ref<MiniEventRewardPathNode>& held : RewardNodes)
        if (MiniEventRewardPathNode* node = held.get()) node->RefreshNode();
}

}  // namespace VerrinGamePlatform::UI
