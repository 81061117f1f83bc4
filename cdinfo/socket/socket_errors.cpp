/*
 * Turns errno values into the Windows Sockets numbers that callers compare against, and turns
 * those numbers into fixed English texts. Both lookups use static maps that are built on first
 * use. A value without an entry falls back to 10022 or to "Unknown error.", so neither function
 * fails.
 */
#include "cdinfo/socket/socket_errors.h"

#include <cerrno>
#include <map>

namespace tolvane {

int32_t wsaErrorOf(int errnoValue)
{
    // Some errno values share a number: EMFILE and ENFILE both give 10024, and EPIPE and ESHUTDOWN
    // both give 10058. On systems where EAGAIN and EWOULDBLOCK are equal, the one entry covers
    // both.
    static const std::map<int, int32_t> numbers{
        {EINTR, 10004},           {EACCES, 10013},        {EFAULT, 10014},        {EINVAL, 10022},
        {EMFILE, 10024},          {EAGAIN, 10035},        {EINPROGRESS, 10036},   {EALREADY, 10037},
        {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039},  {EMSGSIZE, 10040},      {EPROTOTYPE, 10041},
        {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},
        {EPFNOSUPPORT, 10046},    {EAFNOSUPPORT, 10047},  {EADDRINUSE, 10048},    {EADDRNOTAVAIL, 10049},
        {ENETDOWN, 10050},        {ENETUNREACH, 10051},   {ENETRESET, 10052},     {ECONNABORTED, 10053},
        {ECONNRESET, 10054},      {ENOBUFS, 10055},       {EISCONN, 10056},       {ENOTCONN, 10057},
        {EPIPE, 10058},           {ESHUTDOWN, 10058},     {ETIMEDOUT, 10060},     {ECONNREFUSED, 10061},
        {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},  {ENFILE, 10024},
    };
    // 0 is handled first so that "no error" never falls through to the 10022 fallback.
    if (errnoValue == 0)
        return 0;
    const auto found = numbers.find(errnoValue);
    // For example, ECONNREFUSED gives 10061, while an errno missing from the map, such as ENOENT,
    // gives 10022.
    return found == numbers.end() ? 10022 : found->second;
}

QString GetErrorDescription(int32_t code)
{
    // Holds texts for more numbers than wsaErrorOf produces, among them 11001 to 11004, which come
    // from name resolution. For example, 10061 reads "Connection refused."
    static const std::map<int32_t, const char*> texts{
        {10004, "Interrupted function call."},
        {10013, "Permission denied."},
        {10014, "Bad address."},
        {10022, "Invalid argument."},
        {10024, "Too many open files."},
        {10035, "Resource temporarily unavailable."},
        {10036, "Operation now in progress."},
        {10037, "Operation already in progress."},
        {10038, "Socket operation on nonsocket."},
        {10039, "Destination address required."},
        {10040, "Message too long."},
        {10041, "Protocol wrong type for socket."},
        {10042, "Bad protocol option."},
        {10043, "Protocol not supported."},
        {10044, "Socket type not supported."},
        {10045, "Operation not supported."},
        {10046, "Protocol family not supported."},
        {10047, "Address family not supported by protocol family."},
        {10048, "Address already in use."},
        {10049, "Cannot assign requested address."},
        {10050, "Network is down."},
        {10051, "Network is unreachable."},
        {10052, "Network dropped connection on reset."},
        {10053, "Software caused connection abort."},
        {10054, "Connection reset by peer."},
        {10055, "No buffer space available."},
        {10056, "Socket is already connected."},
        {10057, "Socket is not connected."},
        {10058, "Cannot send after socket shutdown."},
        {10060, "Connection timed out."},
        {10061, "Connection refused."},
        {10064, "Host is down."},
        {10065, "No route to host."},
        {10067, "Too many processes."},
        {10091, "Network subsystem is unavailable."},
        {10092, "Winsock.dll version out of range."},
        {10093, "Successful WSAStartup not yet performed."},
        {10101, "Graceful shutdown in progress."},
        {10107, "System call failure."},
        {10109, "Class type not found."},
        {11001, "Host not found."},
        {11002, "Nonauthoritative host not found."},
        {11003, "This is a nonrecoverable error."},
        {11004, "Valid name, no data record of requested type."},
    };
    const auto found = texts.find(code);
    // The texts are plain ASCII, so reading them as Latin-1 keeps them unchanged.
    return QString::fromLatin1(found == texts.end() ? "Unknown error." : found->second);
}

} // namespace tolvane
