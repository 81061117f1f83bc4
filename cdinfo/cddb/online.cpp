/*
 * Answers from an environment override when one is set, and otherwise from a single pass over
 * getifaddrs' list.
 */
#include "cdinfo/cddb/online.h"

#include <QByteArray>
#include <QtGlobal>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace tolvane {

bool machineIsOnline()
{
    const QByteArray forced = qgetenv("BRISELA_ONLINE");
    // Any other value, unset included, falls through to the interface scan.
    if (forced == "1" || forced == "0")
        return forced == "1";
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool online = false;
    // Each entry pairs one address with its interface's flags, so the two are judged together; the
    // loop stops at the first match.
    for (const ifaddrs* i = interfaces; i && !online; i = i->ifa_next) {
        const bool usable = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        online = usable && addressed;
    }
    freeifaddrs(interfaces);
    return online;
}

} // namespace tolvane
