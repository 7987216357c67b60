#pragma once

namespace Quorrel::Groundwell::Data {

// One area of saved state inside a save file.
class IDataBucket {
public:
    virtual ~IDataBucket() = default;
    // Back to the defaults.
    virtual void Clear() = 0;
    virtual void PostDeserialise() {}
};

}  // namespace Quorrel::Groundwell::Data
