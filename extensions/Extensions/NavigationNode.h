#pragma once
// A cell reached by a search: its cost from the search's root, the estimate still to go, and the node it
// was reached from. A node owns its parent chain; the path finder's result shares it.
#include <memory>
#include <string>

#include "engine/Maths/Vector2.h"
#include "extensions/Extensions/GridPosition.h"
#include "extensions/Extensions/HeuristicMethod.h"

namespace Quorrel::Extensions {

class NavigationNode : public GridPosition {
public:
    NavigationNode(int x, int y);
    explicit NavigationNode(const GridPosition& gridPosition);

    // The same cell, whatever the run-time class.
    bool IsCoord(const GridPosition& gridPosition) const {
        return X() == gridPosition.X() && Y() == gridPosition.Y();
    }
    // Sets Heuristic toward dest by the method, and Score = Heuristic + Cost. An unknown method throws
    // std::logic_error("Heuristic method not implemented").
    void CalcHeuristic(const GridPosition& dest, HeuristicMethod method);
    // "(x,y) S=score, H=heuristic, C=cost".
    std::string ToString() const override;

    // The estimate alone, as CalcHeuristic computes it.
    static int HeuristicBetween(int x, int y, const GridPosition& dest, HeuristicMethod method);

    int Cost = 0;
    int Heuristic = 0;
    int Score = 0;
    eng::Vector2 WorldPosition;
    std::shared_ptr<NavigationNode> Parent;
};

}  // namespace Quorrel::Extensions
