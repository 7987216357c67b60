/*
 * Lists the variable names in the map's ascending order, as copies that later changes leave alone.
 */
#include "Gatewise/FlowGraph/Blackboard.h"

namespace Gatewise::FlowGraph {

std::vector<std::string> Blackboard::Names() const {
    std::vector<std::string> names;
    names.reserve(_variables.size());
    for (const auto& [name, value] : _variables) names.push_back(name);
    return names;
}

}  // namespace Gatewise::FlowGraph
