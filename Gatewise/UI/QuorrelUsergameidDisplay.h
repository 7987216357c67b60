#pragma once
// A label that shows "ID: " and the player's user game id once an account has been selected. It reacts
// to the first selection after it starts and then stops listening; with an id of 0 it stays hidden.
// Hiding turns the label off rather than its object, so a label on this component's own object does
// not take the component down with it.
#include "Gatewise/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"

namespace eng {
class Label;
}

namespace Gatewise::UI {

class QuorrelUsergameidDisplay : public eng::Component {
public:
    // The label on this component's own object unless set before it starts.
    eng::Ref<eng::Label> _userGameText;

    using Inject = eng::Deps<IAccountProvider&>;
    // The provider outlives the label.
    void Init(IAccountProvider& accountProvider) { _accountProvider = &accountProvider; }

protected:
    void onStart() override;

private:
    void HandleAccountSelected();

    IAccountProvider* _accountProvider = nullptr;
    // Ends with this component, so the provider never calls into a freed one.
    eng::Connection _accountSelected;
};

}  // namespace Gatewise::UI
