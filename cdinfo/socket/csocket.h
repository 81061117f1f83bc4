#pragma once
// An asynchronous IPv4 socket object on the UI thread: a TCP client (the CDDB client's use), and UDP
// and the server side. Its outcomes arrive as events from the event loop; methods raise TolvaneError
// (number, source, description) to their caller.

#include "cdinfo/tolvane_error.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace tolvane {

enum SocketState : int32_t {
    sckClosed = 0,
    sckListening = 2,
    sckResolvingHost = 4,
    sckHostResolved = 5,
    sckConnecting = 6,
    sckConnected = 7,
    sckClosing = 8,
    sckError = 9,
};

enum SocketProtocol : int32_t { sckTCPProtocol = 0, sckUDPProtocol = 1 };

// How GetData and PeekData hand data out: the variant type numbers callers pass.
enum VarType : int {
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbCurrency = 6,
    vbDate = 7,
    vbString = 8,
    vbBoolean = 11,
    vbByte = 17,
    vbByteArray = 8209,
};

class CSocket : public QObject {
    Q_OBJECT
public:
    explicit CSocket(QObject* parent = nullptr);
    ~CSocket() override;

    // Starts a connection and returns at once; the outcome arrives as OnConnect or OnError. A
    // non-empty host replaces RemoteHost, a given port RemotePort.
    void Connect(const QString& strRemoteHost = {}, std::optional<int32_t> lngRemotePort = {});
    // Queues the data behind what is still waiting and sends as much as the socket takes now.
    void SendData(const QVariant& varData);
    // Hands out received data as varType says (text when not given): maxLen characters when that many
    // are there, else everything. An empty buffer leaves varData untouched.
    void GetData(QVariant& varData, std::optional<int> varType = {}, std::optional<int32_t> maxLen = {});
    // As GetData, but the data stays in the buffer.
    void PeekData(QVariant& varData, std::optional<int> varType = {}, std::optional<int32_t> maxLen = {});
    // Closes gracefully when connected (OnClose follows once the peer has closed), else at once.
    void CloseSocket();
    void Bind(int32_t lngLocalPort = 0, const QString& strLocalIP = {});
    void Listen();
    // Takes over a connection that OnConnectionRequest offered.
    void Accept(int32_t requestID);
    // A new socket of the object's protocol, watched for events; -1 when none can be made.
    int vbSocket();

    int32_t State() const { return state; }
    int SocketHandle() const { return handle; }
    int32_t RemotePort() const { return remotePort; }
    void setRemotePort(int32_t port) { remotePort = port; }
    QString RemoteHostIP() const { return remoteHostIP; }
    QString RemoteHost() const { return remoteHost; }
    void setRemoteHost(const QString& host);
    int32_t Protocol() const { return protocol; }
    // Takes effect only while no socket exists.
    void setProtocol(int32_t value);
    int32_t LocalPort() const { return localPort; }
    void setLocalPort(int32_t port) { localPort = port; }
    QString LocalIP() const { return localIP; }
    // The name of the local address, looked up when first asked for; LocalIP when it has none.
    QString LocalHostName();
    int32_t BytesReceived() const { return bytesReceived; }

    // Called by the socket support module.
    void PostSocketEvent(int event, int32_t error);
    void PostGetHostEvent(int32_t task, uint32_t address, const QString& hostName, int32_t error);

signals:
    void OnClose();
    void OnConnect();
    void OnConnectionRequest(int32_t requestID);
    void OnDataArrival(int32_t bytesTotal);
    void OnError(int16_t Number, const QString& Description, int32_t Scode, const QString& Source,
                 const QString& HelpFile, int32_t HelpContext, bool CancelDisplay);
    void OnSendComplete();
    void OnSendProgress(int32_t bytesSent, int32_t bytesRemaining);

private:
    enum ResolvePurpose { ForConnect = 0, ForDatagram = 1 };

    bool EnsureSocket();
    void DestroySocket();
    void setState(int32_t value);
    void updateWatch();
    void connectTo(uint32_t address, const QString& source, const QString& overflowSource);
    int32_t RecvToBuffer();
    void FlushSendBuffer();
    void takeData(QVariant& varData, std::optional<int> varType, std::optional<int32_t> maxLen, bool consume);
    void readLocalEnd();

    ResolvePurpose resolvePurpose = ForConnect;
    int32_t protocol = sckTCPProtocol;
    int32_t state = sckClosed;
    int32_t bytesReceived = 0;
    std::optional<QString> localHostName;
    QString localIP;
    int32_t localPort = 0;
    QString remoteHost;
    QString remoteHostIP;
    int32_t remotePort = 0;
    int handle = -1;
    int32_t pendingResolve = 0;
    QByteArray sendBuffer;
    QByteArray receiveBuffer;
    int32_t receiveBufferSize = 0;
    int32_t maxDatagramSize = 0;
    bool bound = false;
    bool sendCompletePending = false;
    bool broadcast = false;
};

} // namespace tolvane
