#pragma once

namespace engine {

// Whether the device reports a network. Only a report: nothing is sent to test it. The
// headless runner answers from its settings; reachable until told otherwise.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
    static void Reset();
};

}  // namespace engine
