#pragma once
// The buff menu as far as its opener reaches it: the id of the buff it shows.
#include <string>

#include "platform/Data/BuffItem.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuBuffView : public BasicView {
public:
    std::string buffID;

    void SetUp(const Data::BuffItem& buffItem) { buffID = buffItem.id; }
};

}  // namespace VerrinGamePlatform::UI
