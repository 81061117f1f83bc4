/*
 * Wraps one non-blocking IPv4 TCP or UDP socket in an event-driven object. Each descriptor is
 * registered with modSocketSupport, which watches it and calls back into PostSocketEvent, and into
 * PostGetHostEvent when a name resolution ends. The state field and the send buffer decide what is
 * watched, through updateWatch. Outgoing data waits in sendBuffer until the kernel takes it, and
 * incoming data piles up in receiveBuffer until GetData takes it out. Failures from direct calls
 * are thrown as TolvaneError with errno mapped to a WSA-style code, while failures met inside
 * event handling become OnError signals.
 */
#include "cdinfo/socket/csocket.h"

#include "cdinfo/socket/mod_socket_support.h"
#include "cdinfo/socket/socket_errors.h"

#include <QPointer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane {
namespace {

TolvaneError systemError(const QString& source, int errnoValue)
{
    // errno is mapped to the WSA-style code first, so the number and the description both come
    // from that code.
    const int32_t code = wsaErrorOf(errnoValue);
    return TolvaneError(code, source, GetErrorDescription(code));
}

TolvaneError withSource(const TolvaneError& error, const QString& source)
{
    // Keeps the number and description, replacing only where the error is said to come from.
    return TolvaneError(error.number, source, error.description);
}

bool dottedAddress(const QString& host, uint32_t* address = nullptr)
{
    in_addr parsed{};
    // Only numeric dotted IPv4 text parses; host names fail here. The address comes back in host
    // byte order, and a null pointer just tests the form.
    if (inet_pton(AF_INET, host.toLatin1().constData(), &parsed) != 1)
        return false;
    if (address)
        *address = ntohl(parsed.s_addr);
    return true;
}

QString dottedText(uint32_t address)
{
    in_addr value{};
    value.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &value, text, sizeof text);
    return QString::fromLatin1(text);
}

sockaddr_in socketAddress(uint32_t address, int32_t port, const QString& source)
{
    // The range check comes before any system call and reports under the source the caller passes
    // in.
    if (port < 0 || port > 65535)
        throw TolvaneError(wsa::Overflow, source, QStringLiteral("Overflow"));
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(static_cast<uint16_t>(port));
    result.sin_addr.s_addr = htonl(address);
    return result;
}

void readAddress(const sockaddr_in& address, QString& ip, int32_t& port)
{
    ip = dottedText(ntohl(address.sin_addr.s_addr));
    port = ntohs(address.sin_port);
}

int32_t socketOption(int handle, int option)
{
    int value = 0;
    socklen_t length = sizeof value;
    // Gives 0 when getsockopt fails.
    return getsockopt(handle, SOL_SOCKET, option, &value, &length) == 0 ? value : 0;
}

// A fixed-width value from the first bytes; missing bytes count as zeros.
template <typename T>
T valueOf(const QByteArray& bytes)
{
    T value{};
    // Copies at most the bytes that exist, in native memory order: a 1-byte array read as int32_t
    // fills one byte and leaves the other three zero.
    std::memcpy(&value, bytes.constData(), std::min<std::size_t>(sizeof value, std::size_t(bytes.size())));
    return value;
}

template <typename T>
QByteArray bytesOf(T value)
{
    // The raw bytes of the value in native memory order.
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray bytesOf(const QVariant& data)
{
    switch (data.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
        return bytesOf(static_cast<int16_t>(data.toInt()));
    case QMetaType::Bool:
        // True becomes the two bytes of int16_t -1 and false two zero bytes; unsigned types are
        // sent as the signed value of the same width.
        return bytesOf(static_cast<int16_t>(data.toBool() ? -1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
        return bytesOf(static_cast<int32_t>(data.toInt()));
    case QMetaType::Float:
        return bytesOf(data.toFloat());
    case QMetaType::Double:
        return bytesOf(data.toDouble());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return bytesOf(static_cast<int64_t>(data.toLongLong()));
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return bytesOf(static_cast<uint8_t>(data.toUInt()));
    case QMetaType::QByteArray:
        return data.toByteArray();
    default:
        return data.toString().toLatin1();
    }
}

QVariant typed(const QByteArray& bytes, std::optional<int> varType)
{
    // With no type given the bytes come back as a Latin-1 string.
    switch (varType.value_or(vbString)) {
    case vbByteArray:
        return bytes;
    case vbBoolean:
        return valueOf<int16_t>(bytes) != 0;
    case vbByte:
        return QVariant::fromValue(valueOf<uint8_t>(bytes));
    case vbCurrency:
        // Currency is a 64-bit count of ten-thousandths: 125000 reads as 12.5.
        return static_cast<double>(valueOf<int64_t>(bytes)) / 10000.0;
    case vbDate:
    case vbDouble:
        return valueOf<double>(bytes);
    case vbInteger:
        return QVariant::fromValue(valueOf<int16_t>(bytes));
    case vbLong:
        return QVariant::fromValue(valueOf<int32_t>(bytes));
    case vbSingle:
        return valueOf<float>(bytes);
    default:
        return QString::fromLatin1(bytes);
    }
}

} // namespace

// InitWinsockService gives the largest datagram, which EnsureSocket uses as the UDP read size; the
// destructor pairs it with CleanupWinsockService.
CSocket::CSocket(QObject* parent)
    : QObject(parent)
    , maxDatagramSize(modSocketSupport::InitWinsockService())
{
}

CSocket::~CSocket()
{
    try {
        // The socket is released and closed before the service is cleaned up.
        DestroySocket();
    } catch (const TolvaneError&) {
        // Going away: nobody is left to tell.
    }
    modSocketSupport::CleanupWinsockService();
}

void CSocket::setState(int32_t value)
{
    // Every change of state goes through here, so the watch always matches it.
    state = value;
    updateWatch();
}

void CSocket::updateWatch()
{
    if (handle == -1)
        return;
    const bool stream = protocol == sckTCPProtocol;
    // An unconnected stream reads as hung up; it is watched only once it can hear from a peer.
    const bool reads = !stream || state == sckListening || state == sckConnecting || state == sckConnected
                       || state == sckClosing;
    // Writability is watched while connecting, to learn that the connect ended, and for pending
    // data on UDP or on a connected TCP stream.
    const bool writes = state == sckConnecting || (!sendBuffer.isEmpty() && (!stream || state == sckConnected));
    modSocketSupport::watch(handle, reads, writes);
}

int CSocket::vbSocket()
{
    const bool datagram = protocol == sckUDPProtocol;
    // The socket is non-blocking and close-on-exec; IPv4 only.
    const int made = ::socket(AF_INET, (datagram ? SOCK_DGRAM : SOCK_STREAM) | SOCK_NONBLOCK | SOCK_CLOEXEC,
                              datagram ? IPPROTO_UDP : IPPROTO_TCP);
    if (made < 0)
        return -1;
    // A descriptor that cannot be registered would never get events, so it is closed and -1
    // returned.
    if (!modSocketSupport::RegisterSocket(made, this)) {
        ::close(made);
        return -1;
    }
    return made;
}

bool CSocket::EnsureSocket()
{
    if (handle == -1)
        handle = vbSocket();
    if (handle == -1)
        return false;
    // One read takes what the socket can hold: a whole datagram for UDP.
    receiveBufferSize = protocol == sckTCPProtocol ? socketOption(handle, SO_RCVBUF) : maxDatagramSize;
    updateWatch();
    return true;
}

void CSocket::DestroySocket()
{
    // Both buffers are cleared even when there is no socket.
    receiveBuffer.clear();
    // Data queued for this connection cannot go to the next one.
    sendBuffer.clear();
    // A resolution still under way must never answer into a socket that is gone.
    modSocketSupport::CancelResolve(pendingResolve);
    pendingResolve = 0;
    if (handle == -1)
        return;
    const int closing = handle;
    // Released before it is closed, so no event for this descriptor reaches the object afterwards;
    // handle is already -1 when close can throw.
    modSocketSupport::ReleaseSocket(closing);
    handle = -1;
    bound = false;
    broadcast = false;
    if (::close(closing) != 0 && errno != EINTR)
        throw systemError("CSocket.DestroySocket", errno);
}

void CSocket::Connect(const QString& strRemoteHost, std::optional<int32_t> lngRemotePort)
{
    // Returns silently when no socket can be made.
    if (!EnsureSocket())
        return;
    // Empty or missing arguments keep the stored host and port.
    if (!strRemoteHost.isEmpty())
        remoteHost = strRemoteHost;
    if (lngRemotePort)
        remotePort = *lngRemotePort;
    if (remoteHost.isEmpty())
        throw TolvaneError(wsa::WSAEADDRNOTAVAIL, "CSocket.Connect", GetErrorDescription(wsa::WSAEADDRNOTAVAIL));
    resolvePurpose = ForConnect;
    // Only the newest connection's resolution may answer.
    modSocketSupport::CancelResolve(pendingResolve);
    pendingResolve = 0;
    uint32_t address = 0;
    // A dotted address connects at once; a name is resolved asynchronously and the answer arrives
    // in PostGetHostEvent.
    if (!dottedAddress(remoteHost, &address)) {
        setState(sckResolvingHost);
        pendingResolve = modSocketSupport::ResolveHost(remoteHost, this);
        if (pendingResolve == 0) {
            const TolvaneError failure = modSocketSupport::LastError();
            DestroySocket();
            // Ended, so that whoever waits for the connection stops waiting.
            state = sckError;
            throw failure;
        }
        return;
    }
    remoteHostIP = dottedText(address);
    connectTo(address, "CSocket.Connect", "CSocket.CSocket.Connect");
}

void CSocket::connectTo(uint32_t address, const QString& source, const QString& overflowSource)
{
    // A port outside 0–65535 throws Overflow here, before any connect.
    const sockaddr_in peer = socketAddress(address, remotePort, overflowSource);
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS
        || errno == EAGAIN) {
        // Even a connect that completed at once is reported from the event loop, as OnConnect.
        setState(sckConnecting);
        return;
    }
    throw systemError(source, errno);
}

void CSocket::PostGetHostEvent(int32_t task, uint32_t address, const QString& hostName, int32_t error)
{
    // Answers of cancelled or superseded resolutions are dropped; only the pending task's answer
    // counts.
    if (task == 0 || task != pendingResolve)
        return;
    pendingResolve = 0;
    // A failed resolution keeps the socket and reports through OnError.
    if (error > 0) {
        setState(sckError);
        emit OnError(static_cast<int16_t>(error), GetErrorDescription(error), 0, QString(), QString(), 0, false);
        return;
    }
    setState(sckHostResolved);
    remoteHost = hostName;
    remoteHostIP = dottedText(address);
    // No caller waits on an event, so failures here become OnError signals.
    try {
        if (resolvePurpose == ForConnect)
            connectTo(address, "CSocket.PostGetHostEvent", "CSocket.PostGetHostEvent");
        else
            FlushSendBuffer();
    } catch (const TolvaneError& failure) {
        emit OnError(static_cast<int16_t>(failure.number), failure.description, 0, "CSocket.PostGetHostEvent",
                     QString(), 0, false);
    }
}

void CSocket::PostSocketEvent(int event, int32_t error)
{
    // Signal handlers may delete this object; alive turns null when they do.
    QPointer<CSocket> alive(this);
    try {
        // A socket error destroys the socket before OnError is emitted.
        if (error > 0) {
            setState(sckError);
            DestroySocket();
            emit OnError(static_cast<int16_t>(error), GetErrorDescription(error), 0, QString(), QString(), 0, false);
            return;
        }
        switch (event) {
        case modSocketSupport::FD_READ:
            if (RecvToBuffer() > 0)
                emit OnDataArrival(static_cast<int32_t>(receiveBuffer.size()));
            break;
        case modSocketSupport::FD_WRITE:
            // FlushSendBuffer posts FD_WRITE once it empties the buffer, so OnSendComplete comes
            // in a later event, once per flush.
            if (!sendBuffer.isEmpty()) {
                FlushSendBuffer();
            } else if (sendCompletePending) {
                sendCompletePending = false;
                emit OnSendComplete();
            }
            break;
        case modSocketSupport::FD_ACCEPT: {
            // The accepted descriptor is handed out as the request id; a handler takes it over by
            // calling Accept on another CSocket.
            const int request = ::accept4(handle, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (request < 0)
                break;
            emit OnConnectionRequest(request);
            // A request that no handler took over would stay open for ever.
            if (!modSocketSupport::isRegistered(request))
                ::close(request);
            break;
        }
        case modSocketSupport::FD_CONNECT:
            // The local address is read before the state changes, so OnConnect handlers see it.
            readLocalEnd();
            setState(sckConnected);
            emit OnConnect();
            break;
        case modSocketSupport::FD_CLOSE: {
            const int closing = handle;
            // Whatever came with the close is handed out before it.
            while (RecvToBuffer() > 0) {
                // A handler may delete this object or swap its socket, which stops the close
                // handling for the old descriptor.
                emit OnDataArrival(static_cast<int32_t>(receiveBuffer.size()));
                if (!alive || handle != closing)
                    return;
            }
            // A close started by CloseSocket is already sckClosing and skips the flush.
            if (state != sckClosing) {
                setState(sckClosing);
                try {
                    if (!sendBuffer.isEmpty())
                        FlushSendBuffer();
                } catch (const TolvaneError&) {
                    // The peer is gone; what it did not take is lost either way.
                }
                if (!alive || handle != closing)
                    return;
            }
            DestroySocket();
            setState(sckClosed);
            emit OnClose();
            break;
        }
        default:
            break;
        }
    } catch (const TolvaneError&) {
        // Raised from an event: there is no caller to take it.
    }
}

int32_t CSocket::RecvToBuffer()
{
    // One read per call, at most the receive size; 65536 when that size is unknown.
    if (handle == -1)
        return 0;
    QByteArray chunk(receiveBufferSize > 0 ? receiveBufferSize : 65536, Qt::Uninitialized);
    ssize_t count = 0;
    if (protocol == sckTCPProtocol) {
        count = ::recv(handle, chunk.data(), chunk.size(), MSG_DONTWAIT);
    } else {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        count = ::recvfrom(handle, chunk.data(), chunk.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                           &length);
        if (count >= 0) {
            // The datagram's sender becomes the remote end, so SendData answers it.
            readAddress(from, remoteHostIP, remotePort);
            // A reverse lookup here would block the UI thread; the sender is named by its address.
            remoteHost = remoteHostIP;
        }
    }
    if (count < 0) {
        // Would-block, interruption and an orderly end all give 0; any other failure throws.
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        throw systemError("CSocket.RecvToBuffer", errno);
    }
    if (count == 0)
        return 0;
    receiveBuffer.append(chunk.constData(), count);
    bytesReceived += static_cast<int32_t>(count);
    return static_cast<int32_t>(count);
}

void CSocket::takeData(QVariant& varData, std::optional<int> varType, std::optional<int32_t> maxLen, bool consume)
{
    // An empty buffer leaves varData untouched.
    if (receiveBuffer.isEmpty())
        return;
    // With no positive limit, or fewer bytes buffered than asked, the whole buffer is taken: 10
    // buffered and maxLen 4 give 4, maxLen 20 gives all 10.
    const int32_t wanted = maxLen.value_or(0);
    const QByteArray taken = wanted > 0 && receiveBuffer.size() >= wanted ? receiveBuffer.left(wanted) : receiveBuffer;
    if (consume)
        receiveBuffer.remove(0, taken.size());
    varData = typed(taken, varType);
    // bytesReceived then counts only what is still buffered.
    bytesReceived = static_cast<int32_t>(receiveBuffer.size());
}

void CSocket::GetData(QVariant& varData, std::optional<int> varType, std::optional<int32_t> maxLen)
{
    takeData(varData, varType, maxLen, true);
}

void CSocket::PeekData(QVariant& varData, std::optional<int> varType, std::optional<int32_t> maxLen)
{
    takeData(varData, varType, maxLen, false);
}

void CSocket::SendData(const QVariant& varData)
{
    try {
        // UDP makes its socket on demand; TCP needs one from Connect or Accept.
        if (protocol == sckUDPProtocol) {
            if (!EnsureSocket())
                return;
        } else if (handle == -1) {
            throw TolvaneError(wsa::WrongProtocolOrState, "CSocket.SendData",
                               "Wrong protocol or connection state for the requested transaction or request.");
        }
        // New data is appended, so bytes still unsent go out first.
        sendBuffer += bytesOf(varData);
        FlushSendBuffer();
    } catch (const TolvaneError& failure) {
        // Not-a-socket and wrong-state failures are both reported as wrong protocol or state;
        // other failures keep their code under this source.
        if (failure.number == wsa::WSAENOTSOCK || failure.number == wsa::WrongProtocolOrState)
            throw TolvaneError(wsa::WrongProtocolOrState, "CSocket.SendData",
                               "Wrong protocol or connection state for the requested transaction or request.");
        throw withSource(failure, "CSocket.SendData");
    }
}

void CSocket::FlushSendBuffer()
{
    // Set before sending, so the FD_WRITE that follows an emptied buffer emits OnSendComplete.
    sendCompletePending = true;
    ssize_t sent = 0;
    if (protocol == sckTCPProtocol) {
        // MSG_NOSIGNAL: a peer that has gone must be an error here, not the end of the program.
        sent = ::send(handle, sendBuffer.constData(), sendBuffer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    } else if (!remoteHostIP.isEmpty()) {
        uint32_t address = 0;
        dottedAddress(remoteHostIP, &address);
        const sockaddr_in peer = socketAddress(address, remotePort, "CSocket.SendData");
        sent = ::sendto(handle, sendBuffer.constData(), sendBuffer.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                        reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    } else {
        // Datagrams to a name wait buffered until the resolution answers and PostGetHostEvent
        // flushes them; sent stays 0.
        resolvePurpose = ForDatagram;
        modSocketSupport::CancelResolve(pendingResolve);
        pendingResolve = modSocketSupport::ResolveHost(remoteHost, this);
        if (pendingResolve == 0)
            throw modSocketSupport::LastError();
    }
    if (sent < 0) {
        // The kernel is full: the data stays and the write watch waits for room.
        if (errno == EAGAIN || errno == EINTR) {
            updateWatch();
            return;
        }
        throw systemError("CSocket.SendData", errno);
    }
    // A partial send keeps the rest; with 1000 bytes buffered and 600 sent, OnSendProgress reports
    // 600 and 400.
    sendBuffer.remove(0, sent);
    if (sendBuffer.isEmpty() && sent > 0)
        modSocketSupport::postSocketMessage(handle, modSocketSupport::FD_WRITE);
    updateWatch();
    emit OnSendProgress(static_cast<int32_t>(sent), static_cast<int32_t>(sendBuffer.size()));
}

void CSocket::CloseSocket()
{
    if (handle == -1)
        return;
    // A connected stream only shuts its sending side and waits for the peer's close, which
    // FD_CLOSE completes.
    if (state == sckConnected) {
        setState(sckClosing);
        ::shutdown(handle, SHUT_WR);
        return;
    }
    try {
        DestroySocket();
    } catch (const TolvaneError&) {
        // Closing reports nothing to its caller.
    }
    setState(sckClosed);
}

void CSocket::Bind(int32_t lngLocalPort, const QString& strLocalIP)
{
    try {
        if (!EnsureSocket())
            return;
        if (!strLocalIP.isEmpty())
            localIP = strLocalIP;
        // A port of 0 or less keeps the stored one; if that is 0 the system picks a port, which
        // readLocalEnd reads back.
        if (lngLocalPort > 0)
            localPort = lngLocalPort;
        uint32_t address = INADDR_ANY;
        // An empty local IP binds to any address; a non-numeric one fails as EINVAL.
        if (!localIP.isEmpty() && !dottedAddress(localIP, &address))
            throw systemError("CSocket.Bind", EINVAL);
        const sockaddr_in local = socketAddress(address, localPort, "CSocket.Bind");
        if (::bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            throw systemError("CSocket.Bind", errno);
        bound = true;
        readLocalEnd();
    } catch (const TolvaneError& failure) {
        throw withSource(failure, "CSocket.Bind");
    }
}

void CSocket::Listen()
{
    if (!EnsureSocket())
        return;
    // An unbound socket is bound with the stored address and port first.
    if (!bound)
        Bind(0, {});
    if (::listen(handle, 5) != 0) {
        // errno is saved before setState, whose calls may change it.
        const int failure = errno;
        setState(sckError);
        throw systemError("CSocket.Listen", failure);
    }
    setState(sckListening);
}

void CSocket::Accept(int32_t requestID)
{
    try {
        // Any socket of this object's own is closed before it takes over the accepted one.
        if (handle != -1 && handle != requestID)
            DestroySocket();
        handle = requestID;
        readLocalEnd();
        // Set after readLocalEnd clears it, so the name is the local IP and no lookup is done.
        localHostName = localIP;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            throw systemError("CSocket.Accept", errno);
        readAddress(peer, remoteHostIP, remotePort);
        remoteHost = remoteHostIP;
        protocol = socketOption(handle, SO_TYPE) == SOCK_STREAM ? sckTCPProtocol : sckUDPProtocol;
        // Once registered, the FD_ACCEPT handler leaves the descriptor open.
        if (!modSocketSupport::RegisterSocket(handle, this))
            throw modSocketSupport::LastError();
        EnsureSocket();
        setState(sckConnected);
    } catch (const TolvaneError& failure) {
        throw withSource(failure, "CSocket.Accept");
    }
}

void CSocket::setRemoteHost(const QString& host)
{
    remoteHost = host;
    // Only a dotted address updates remoteHostIP; a name leaves it as it was.
    if (dottedAddress(host))
        remoteHostIP = host;
    if (protocol != sckUDPProtocol || !EnsureSocket())
        return;
    // A host ending in .255 turns SO_BROADCAST on for UDP; the option is set only when that choice
    // changes.
    const bool wanted = host.endsWith(QStringLiteral(".255"));
    if (wanted == broadcast)
        return;
    const int value = wanted ? 1 : 0;
    if (setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) != 0)
        throw systemError("CSocket.RemoteHost", errno);
    broadcast = wanted;
}

void CSocket::setProtocol(int32_t value)
{
    // Ignored once a socket exists.
    if (handle == -1)
        protocol = value;
}

void CSocket::readLocalEnd()
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // On failure the old local address stays; the cached name is cleared either way, so the next
    // LocalHostName looks it up again.
    if (getsockname(handle, reinterpret_cast<sockaddr*>(&local), &length) == 0)
        readAddress(local, localIP, localPort);
    localHostName.reset();
}

QString CSocket::LocalHostName()
{
    if (!localHostName) {
        localHostName = localIP;
        uint32_t address = 0;
        if (dottedAddress(localIP, &address)) {
            const sockaddr_in local = socketAddress(address, 0, "CSocket.LocalHostName");
            char name[NI_MAXHOST] = {};
            // NI_NAMEREQD makes a failed lookup fail instead of giving numeric text, so the name
            // stays the local IP.
            if (getnameinfo(reinterpret_cast<const sockaddr*>(&local), sizeof local, name, sizeof name, nullptr, 0,
                            NI_NAMEREQD) == 0)
                localHostName = QString::fromLocal8Bit(name);
        }
    }
    return *localHostName;
}

} // namespace tolvane
