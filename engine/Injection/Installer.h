#pragma once
// One scope's list of bindings. A container runs its installers in order when it is built.
namespace eng {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace eng
