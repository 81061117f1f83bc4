/*
 * Builds the fallback connection settings by reading the server and port from the control's
 * settings file and filling the rest with fixed words and the machine's name.
 */
#include "cdinfo/control/connection_defaults.h"

#include "platform/profile/profile.h"
#include "platform/shell/shell.h"

#include <QSysInfo>

namespace tolvane {

QString controlSettingsFile()
{
    return shell::specialfolder(shell::AppData) + QStringLiteral("/Tolvane/settings.ini");
}

ConnectionSettings defaultConnection()
{
    const QString file = controlSettingsFile();
    ConnectionSettings settings;
    settings.server = profile::readString(file, "CDDB", "Server").trimmed();
    if (settings.server.isEmpty())
        settings.server = DefaultServer;
    bool readable = false;
    const int port = profile::readString(file, "CDDB", "Port").toInt(&readable);
    // A port that is missing, not a number, 0 or above 65535 falls back to DefaultPort; e.g.
    // "70000" gives 8880.
    settings.port = readable && port > 0 && port <= 0xFFFF ? uint16_t(port) : DefaultPort;
    settings.user = QStringLiteral("clsCDDB");
    settings.host = QSysInfo::machineHostName();
    if (settings.host.isEmpty())
        settings.host = QStringLiteral("localhost");
    settings.client = QStringLiteral("clsCDDB");
    settings.version = QStringLiteral("v0.5");
    return settings;
}

} // namespace tolvane
