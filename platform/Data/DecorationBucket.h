#pragma once
// "DecorData": unlocked slots and owned decorations; opt-in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/DecorData.h"

namespace VerrinGamePlatform::Data {

class DecorationBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    std::vector<std::string> slotUnlocked;
    eng::FlatMap<std::string, DecorData> decorPlaced;
    std::vector<DecorData> decorStorage;
    // Every owned decoration, placed or stored.
    std::vector<DecorData> decorInventory;
    // How many pieces were ever handed out; only grows, so a piece id never repeats after a removal.
    std::int64_t CumulativeDecorCount = 0;

    void Clear() override {
        slotUnlocked.clear();
        decorPlaced.clear();
        decorStorage.clear();
        decorInventory.clear();
        CumulativeDecorCount = 0;
    }

    template <class = void>
    static void describe(eng::json::Members<DecorationBucket>& m) {
        using R = DecorationBucket;
        const auto in = eng::json::MemberFlags::Include;
        const auto inReplace = in | eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OptIn)
            .member("slotUnlocked", &R::slotUnlocked, inReplace)
            .member("decorPlaced", &R::decorPlaced, in)
            .member("decorStorage", &R::decorStorage, inReplace)
            .member("decorInventory", &R::decorInventory, inReplace)
            .member("CumulativeDecorCount", &R::CumulativeDecorCount,
                    in | eng::json::MemberFlags::OmitDefault);
    }
};

}  // namespace VerrinGamePlatform::Data
