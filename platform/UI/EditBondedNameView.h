#pragma once
// The bonded-name editor as far as its opener reaches it: the current name and the action that takes
// the new one.
#include <functional>
#include <utility>
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class EditBondedNameView : public BasicView {
public:
    std::string bondedName;
    std::function<void(const std::string&)> onDoneButton;

    void SetUp(std::function<void(const std::string&)> onDone, const std::string& name) {
        onDoneButton = std::move(onDone);
        bondedName = name;
    }
};

}  // namespace VerrinGamePlatform::UI
