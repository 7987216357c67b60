#pragma once
// The species skins of the life cycle's skeletons (caterpillar, pupa, butterfly): the entities switch to
// the skin named by their species id, so each skeleton carries one per species the content ships. Each
// skin shows the species' own part in every slot ("body_A01"). The list follows the species table; a
// test holds the two in step.
#include <string>
#include <vector>

namespace eng {
class SkeletonData;
}

namespace Glissom::Entities {

class SpeciesSkins {
public:
    static const std::vector<std::string>& Names();
    // Adds a skin per species to the skeleton, after the slots are set.
    static void AddTo(eng::SkeletonData& skeleton);
};

}  // namespace Glissom::Entities
