/*
 * Walks the system's list of network interfaces and reports a local network if one that is up, and
 * not the loopback, has an IPv4 or IPv6 address.
 */
#include "platform/device/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace felumora::device {

Reachability networkReachability() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return Reachability::none;
    Reachability reach = Reachability::none;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface may be listed without an address, so the pointer is checked before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (up && (family == AF_INET || family == AF_INET6)) reach = Reachability::localNetwork;
    }
    ::freeifaddrs(interfaces);
    return reach;
}

}  // namespace felumora::device
