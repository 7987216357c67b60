/*
 * Wraps the mission attributes as a data bucket, so the saved JSON has them nested under
 * "attributes".
 */
#pragma once
// "MissionData": missions; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MissionBucketAttributes.h"

namespace VerrinGamePlatform::Data {

class MissionBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    MissionBucketAttributes attributes;

    // Replaces the attributes as a whole, since they have no Clear of their own. This releases the
    // butterfly pointer without altering the butterfly, which lives on if it has another holder.
    void Clear() override { attributes = MissionBucketAttributes{}; }

    template <class = void>
    static void describe(eng::json::Members<MissionBucket>& m) {
        m.options(eng::json::RecordOptions::OmitNulls).member("attributes", &MissionBucket::attributes);
    }
};

}  // namespace VerrinGamePlatform::Data
