#pragma once
// Socket error numbers as the control reports them (the Windows Sockets numbers its callers know),
// the system's errors mapped onto them, and their texts.

#include <QString>
#include <cstdint>

namespace tolvane {

namespace wsa {
enum : int32_t {
    WSAENOTSOCK = 10038,
    WSAEADDRNOTAVAIL = 10049,
    WSAHOST_NOT_FOUND = 11001,
    WSATRY_AGAIN = 11002,
    WSANO_RECOVERY = 11003,
    WSANO_DATA = 11004,
};
// Not a socket error: a request the connection's state or protocol does not allow.
constexpr int32_t WrongProtocolOrState = 40006;
constexpr int32_t Overflow = 6;
} // namespace wsa

// The number for an errno value; 0 for 0, and WSAEINVAL's number for values without a counterpart.
int32_t wsaErrorOf(int errnoValue);

// The text of an error number; "Unknown error." for numbers without one.
QString GetErrorDescription(int32_t code);

} // namespace tolvane
