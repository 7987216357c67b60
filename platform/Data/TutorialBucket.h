#pragma once
// "TutorialData": finished tutorial steps; opt-in. The finished list and the two flags read leniently
// (TutorialIdList): a wrong type there counts as not finished, logged, and the rest of the save loads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/StatItem.h"
#include "platform/Data/TutorialIdList.h"

namespace VerrinGamePlatform::Data {

class TutorialBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    LenientFlag firstTime = true;
    std::vector<StatItem> statList;
    LenientFlag allComplete = false;
    TutorialIdList completelist;

    void Clear() override {
        allComplete = false;
        firstTime = true;
        statList.clear();
        completelist.clear();
    }

    template <class = void>
    static void describe(eng::json::Members<TutorialBucket>& m) {
        using R = TutorialBucket;
        const auto in = eng::json::MemberFlags::Include;
        const auto inReplace = in | eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OptIn)
            .member("firstTime", &R::firstTime, in)
            .member("statList", &R::statList, inReplace)
            .member("allComplete", &R::allComplete, in)
            .member("completelist", &R::completelist, inReplace);
    }
};

}  // namespace VerrinGamePlatform::Data
