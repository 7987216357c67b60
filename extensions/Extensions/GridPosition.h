#pragma once
// A mutable integer cell coordinate. Equality needs the same run-time class as well as the same cell, so a
// plain position never equals a NavigationNode at that cell.
#include <string>

namespace Quorrel::Extensions {

class GridPosition {
public:
    static constexpr float Sqrt2 = 1.4142135f;

    GridPosition() = default;
    GridPosition(int x, int y) : _x(x), _y(y) {}
    virtual ~GridPosition() = default;
    GridPosition(const GridPosition&) = default;
    GridPosition& operator=(const GridPosition&) = default;

    // A new (0, 0) on every read.
    static GridPosition Zero() { return GridPosition(0, 0); }

    int X() const { return _x; }
    int Y() const { return _y; }
    void SetX(int x) { _x = x; }
    void SetY(int y) { _y = y; }
    void SetPosition(int x, int y) {
        _x = x;
        _y = y;
    }
    void SetPosition(const GridPosition& gridPosition) { SetPosition(gridPosition._x, gridPosition._y); }

    // A new plain position moved by (x, y); this one is unchanged. Coordinates wrap at 32 bits.
    GridPosition AddDelta(int x, int y) const;
    void GetDeltaXY(const GridPosition& target, int& outDX, int& outDY) const;
    // The octile distance: Sqrt2 per diagonal step, 1 per straight one.
    float GetDeltaDist(const GridPosition& dest) const;

    // False for none and for another run-time class; otherwise whether the cells are the same.
    virtual bool Equals(const GridPosition* obj) const;
    virtual int GetHashCode() const { return _x ^ _y; }
    // "(x,y)".
    virtual std::string ToString() const;

private:
    int _x = 0;
    int _y = 0;
};

}  // namespace Quorrel::Extensions
