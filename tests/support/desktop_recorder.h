#pragma once
// Stands in for the desktop while it lives: what the program hands the desktop to open
// (QDesktopServices) for one kind of address is recorded, and nothing is started. Or a desktop
// that cannot open files at all.

#include <QByteArray>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    explicit DesktopRecorder(const QString& scheme = QStringLiteral("file"))
        : scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(scheme); }

    QList<QUrl> urls;
    QStringList paths; // the local files and folders among them

public slots:
    void open(const QUrl& url)
    {
        urls << url;
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }

private:
    QString scheme;
};

// A desktop with no program to open files, as on a machine without a browser, while it lives: no
// handler is set and no launcher (xdg-open and its kin) is found on PATH, so Qt gives up and says
// so on stderr only. The offscreen platform has no desktop services at all; the empty PATH makes
// the open fail under a windowing system as well.
class DesktopWithoutLauncher {
public:
    DesktopWithoutLauncher()
        : savedPath(qgetenv("PATH"))
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", emptyFolder.path().toLocal8Bit());
    }
    ~DesktopWithoutLauncher() { qputenv("PATH", savedPath); }
    DesktopWithoutLauncher(const DesktopWithoutLauncher&) = delete;
    DesktopWithoutLauncher& operator=(const DesktopWithoutLauncher&) = delete;

private:
    QTemporaryDir emptyFolder;
    QByteArray savedPath;
};
