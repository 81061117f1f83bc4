/*
 * Each handler turns one CSocket signal into a short string in seen, and the connect, close and
 * error entries append "@" and the socket's numeric State() read when the signal fires. Tests then
 * compare seen as a whole or ask has() whether some entry begins with a prefix. Connections use
 * the socket as context, so they end when the socket is destroyed.
 */
#pragma once
// Writes down every event a CSocket raises, with the socket's state when it was raised.

#include "cdinfo/socket/csocket.h"

#include <QString>
#include <QStringList>

struct SocketEvents {
    explicit SocketEvents(tolvane::CSocket& socket)
    {
        using tolvane::CSocket;
        // Captures the socket by reference and is called inside each handler, so the state is read
        // at emission time, not when the recorder is built.
        auto state = [&socket] { return QString::number(socket.State()); };
        QObject::connect(&socket, &CSocket::OnConnect, &socket, [this, state] { seen << "connect@" + state(); });
        QObject::connect(&socket, &CSocket::OnClose, &socket, [this, state] { seen << "close@" + state(); });
        QObject::connect(&socket, &CSocket::OnDataArrival, &socket,
                         [this](int32_t total) { seen << QString("data %1").arg(total); });
        QObject::connect(&socket, &CSocket::OnError, &socket,
                         [this, state](int16_t number, const QString& text, int32_t, const QString& source,
                                       const QString&, int32_t, bool) {
                             // The three-string arg fills %2, %3 and %4 at once; an empty source
                             // gives entries such as "error 10061 Connection refused. []@9".
                             seen << QString("error %1 %2 [%3]@%4").arg(number).arg(text, source, state());
                         });
        QObject::connect(&socket, &CSocket::OnConnectionRequest, &socket,
                         [this](int32_t) { seen << "request"; });
        QObject::connect(&socket, &CSocket::OnSendComplete, &socket, [this] { seen << "sent"; });
    }

    // Returns on the first entry that starts with prefix, so has("close") matches "close@0"; an
    // empty list gives false, and an empty prefix matches any entry.
    bool has(const QString& prefix) const
    {
        for (const QString& event : seen)
            if (event.startsWith(prefix))
                return true;
        return false;
    }

    QStringList seen;
};
