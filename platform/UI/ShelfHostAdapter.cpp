#include "platform/UI/ShelfHostAdapter.h"

#include <utility>

namespace VerrinGamePlatform::UI {

ShelfHostAdapter::ShelfHostAdapter(Services services, std::string userId, std::function<void()> requestClose)
    : _services(services), _userId(std::move(userId)), _requestClose(std::move(requestClose)) {}

void ShelfHostAdapter::RequestClose() const {
    if (_requestClose) _requestClose();
}

}  // namespace VerrinGamePlatform::UI
