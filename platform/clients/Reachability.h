#pragma once
// The device's report of how it reaches the network. Any thread.

namespace korvel {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
public:
    /// A connected phone on a local network unless told otherwise.
    [[nodiscard]] static NetworkReachability current();
    static void set(NetworkReachability reachability);
};

} // namespace korvel
