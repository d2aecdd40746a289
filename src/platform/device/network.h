#pragma once

namespace felumora::device {

enum class Reachability { none, localNetwork };

/// Whether the device can reach a network at all: some interface other than the loopback is up and has an
/// address. It does not promise that the internet is on the other side.
Reachability networkReachability();

}  // namespace felumora::device
