#pragma once
// Put on every object that registers a touch handler: when the object goes, its entries leave the touch
// manager. It keeps the manager by handle; registration hands it over, so it is known however the object
// was made. Main thread only.
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Groundwell {
class TouchManager;
}

class TouchRemover : public eng::Component {
public:
    using Inject = eng::Deps<Quorrel::Groundwell::TouchManager&>;
    void Init(Quorrel::Groundwell::TouchManager& touchManager);

    bool HasTouchManager() const { return static_cast<bool>(_touchManager); }

protected:
    void onDestroy() override;

private:
    eng::Ref<Quorrel::Groundwell::TouchManager> _touchManager;
};
