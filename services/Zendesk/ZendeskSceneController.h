#pragma once
// Opens and closes one support screen's additive scene by name; an open while loading or already open,
// and a close while loading or not open, do nothing. Main thread.
#include <string>

#include "engine/Tasks/Task.h"

namespace Quorrel::Zendesk {

class ZendeskSceneController {
public:
    explicit ZendeskSceneController(std::string sceneName);

    eng::Task<> OpenAsync();
    eng::Task<> CloseAsync();

    const std::string& SceneName() const { return _sceneName; }
    bool IsLoading() const { return _isLoading; }
    bool IsOpen() const { return _isOpen; }

private:
    std::string _sceneName;
    bool _isLoading = false;
    bool _isOpen = false;
};

}  // namespace Quorrel::Zendesk
