#pragma once
// A component that holds one load handle and releases it when its object is disabled (lifetime
// OnDisable, at every disable) or destroyed (OnDestroy), or when Release() is called. It does not own
// the object: an instance release destroys the object it sits on.
#include "Groundwell/Utilities/AddressableReleaseType.h"
#include "Groundwell/Utilities/AsyncOperationHandleLifetime.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Groundwell::Utilities {

class AsyncOperationLifetimeHandler : public eng::Component {
public:
    // Stores the handle and its release type; the lifetime keeps its value.
    void SetHandle(eng::AsyncHandle<> handle,
                   AddressableReleaseType addressableReleaseType = AddressableReleaseType::Asset);
    void SetHandle(eng::AsyncHandle<> handle, AsyncOperationHandleLifetime lifetime,
                   AddressableReleaseType addressableReleaseType);
    // Releases the held handle, valid or not; the handle is kept as it is.
    void Release();

    const eng::AsyncHandle<>& Handle() const { return _handle; }

    // When the handle is released; a template may set it.
    AsyncOperationHandleLifetime _lifetime = AsyncOperationHandleLifetime::OnDestroy;

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    eng::AsyncHandle<> _handle;
    AddressableReleaseType _addressableReleaseType = AddressableReleaseType::Asset;
};

}  // namespace Quorrel::Groundwell::Utilities
