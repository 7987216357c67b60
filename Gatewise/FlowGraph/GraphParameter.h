#pragma once
// A step's setting as the graph stores it: a fixed value, or a binding to a shared variable, read when
// used (a missing or differently typed variable reads as the fixed value).
#include <optional>
#include <string>

#include "Gatewise/FlowGraph/Blackboard.h"

namespace Gatewise::FlowGraph {

template <class T>
class GraphParameter {
public:
    GraphParameter() = default;
    GraphParameter(T value) : _value(std::move(value)) {}

    static GraphParameter Bound(std::string variableName, T fallback = T()) {
        GraphParameter p(std::move(fallback));
        p._variable = std::move(variableName);
        return p;
    }

    bool IsBound() const { return _variable.has_value(); }
    const std::optional<std::string>& VariableName() const { return _variable; }

    T Value(const Blackboard* blackboard) const {
        if (_variable && blackboard)
            if (const T* bound = blackboard->GetVariable<T>(*_variable)) return *bound;
        return _value;
    }
    void SetValue(T value) { _value = std::move(value); }

private:
    T _value{};
    std::optional<std::string> _variable;
};

}  // namespace Gatewise::FlowGraph
