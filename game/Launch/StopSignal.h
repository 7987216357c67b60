#pragma once
// Ctrl-C (SIGINT) and SIGTERM ask the game for an orderly stop. The handler only notes the signal, as a
// handler may; the frame loop reads the note and stops in order. The same signal again ends the process
// at once, as it would without the handler.
namespace Glissom::Launch {

class StopSignal {
public:
    // Installs the handler for both signals.
    static void Install();
    // The signal that asked for the stop, 0 while none has.
    static int Received();
    static bool Requested() { return Received() != 0; }
    // Forgets a received signal (a test that raised one).
    static void Reset();
    // "SIGINT", "SIGTERM", or "a signal" for another.
    static const char* Name(int signal);
};

}  // namespace Glissom::Launch
