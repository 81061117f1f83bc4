#pragma once
// Another copy of the program ripping into a folder: a process of its own that holds the album
// folder's lock until it is ended.

#include <QProcess>
#include <QString>

class OtherRip {
public:
    explicit OtherRip(const QString& folder)
    {
        process.start(QStringLiteral(FOLDER_LOCK_HOLDER), {folder});
        if (process.waitForReadyRead(10000))
            said = QString::fromUtf8(process.readLine()).trimmed();
    }
    ~OtherRip() { end(); }
    OtherRip(const OtherRip&) = delete;
    OtherRip& operator=(const OtherRip&) = delete;

    // What the process found: "held", "held elsewhere" or "not held"; empty when it said nothing.
    const QString& lock() const { return said; }

    // Ends the process, and its lock with it.
    bool end()
    {
        if (process.state() == QProcess::NotRunning)
            return true;
        process.closeWriteChannel();
        if (process.waitForFinished(10000))
            return true;
        process.kill();
        process.waitForFinished(10000);
        return false;
    }

private:
    QProcess process;
    QString said;
};
