#pragma once
// How the grid path finder estimates the cost still to go.
namespace Quorrel::Extensions {

enum class HeuristicMethod { Manhattan = 0, Diagonal = 1, NotImplemented = 2 };

}  // namespace Quorrel::Extensions
