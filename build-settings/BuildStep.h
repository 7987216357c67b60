#pragma once

namespace Quorrel::Forgewright {

// A step the build pipeline runs before a build.
class BuildStep {
public:
    virtual ~BuildStep() = default;
    virtual void RunStep() = 0;
};

}  // namespace Quorrel::Forgewright
