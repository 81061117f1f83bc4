#pragma once
// The connection settings a lookup uses when its host gave no server. The server and its port are
// settings of the control's own (section [CDDB] of Tolvane/settings.ini in the per-user
// application-data folder); the hello words are fixed but for the host, which is this machine's name.

#include <QString>
#include <cstdint>

namespace tolvane {

struct ConnectionSettings {
    QString server;
    uint16_t port = 0;
    QString user;
    QString host;
    QString client;
    QString version;
};

inline const QString DefaultServer = QStringLiteral("gnudb.gnudb.org");
constexpr uint16_t DefaultPort = 8880;

// The control's settings file.
QString controlSettingsFile();
ConnectionSettings defaultConnection();

} // namespace tolvane
