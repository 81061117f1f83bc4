#pragma once
// Stands in for the desktop while it lives: what the program hands the desktop to open
// (QDesktopServices) for one kind of address is recorded, and nothing is started.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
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
