#pragma once
// The shared variables of a flow graph, by name: any copyable value (a service's address, a token, a
// flag). Setting a name again overwrites its value, with a new type if it has one. Values are copies;
// an address stored here must outlive the graph's runs (the container's services do). Main thread.
#include <any>
#include <map>
#include <string>
#include <vector>

namespace Gatewise::FlowGraph {

class Blackboard {
public:
    template <class T>
    void SetVariableValue(const std::string& name, T value) {
        _variables[name] = std::move(value);
    }
    bool HasVariable(const std::string& name) const { return _variables.count(name) != 0; }
    void RemoveVariable(const std::string& name) { _variables.erase(name); }
    std::vector<std::string> Names() const;

    // The stored value when it is a T, else null. The address holds until the variable is set again.
    template <class T>
    T* GetVariable(const std::string& name) {
        auto it = _variables.find(name);
        return it == _variables.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    const T* GetVariable(const std::string& name) const {
        auto it = _variables.find(name);
        return it == _variables.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // A copy of the value, or T's default when missing or of another type.
    template <class T>
    T GetVariableValue(const std::string& name, T fallback = T()) const {
        const T* value = GetVariable<T>(name);
        return value ? *value : fallback;
    }

private:
    std::map<std::string, std::any, std::less<>> _variables;
};

}  // namespace Gatewise::FlowGraph
