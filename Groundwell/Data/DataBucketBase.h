#pragma once
#include "Groundwell/Data/IDataBucket.h"

namespace Quorrel::Groundwell::Data {

// The older base of buckets, kept for the platform's buckets. New buckets implement IDataBucket.
// (Deprecated: "DataBucketBase will be removed in a future update. Please use IDataBucket instead.")
class DataBucketBase : public IDataBucket {
public:
    void Clear() override = 0;
    void PostDeserialise() override {}
};

}  // namespace Quorrel::Groundwell::Data
