#pragma once
// A platform server client whose connection state the test sets; it counts connection checks.
#include "tests/support/StubPlatformServer.h"

namespace test {

class FakePlatformServer : public StubPlatformServer {
public:
    bool IsDeviceConnectedToANetwork() const override { return network; }
    bool IsOnline() const override { return online; }
    void CheckConnectionStatus() override { ++checks; }

    bool network = true;
    bool online = true;
    int checks = 0;
};

}  // namespace test
