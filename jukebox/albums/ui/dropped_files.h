#pragma once
// Files dragged from a desktop file manager onto a control: a text/uri-list of file URLs.

#include <QObject>
#include <QStringList>

class QDropEvent;
class QMimeData;
class QWidget;

// The local paths the drop carries, in the order it lists them. Addresses that name no file on
// this machine (web addresses and the like) are left out: only files here can be copied.
QStringList droppedFiles(const QMimeData& data);

// Takes a drag of files, at any step, as a copy whatever its source proposed: told Move, a file
// manager deletes the originals, perhaps before they are copied. A drag without addresses, or one
// that cannot be copied, is refused. True when taken.
bool takeAsCopy(QDropEvent& event);

// Makes a control take such drops: a drag that carries addresses is taken as a copy (takeAsCopy),
// and the files of the drop are reported. It lives as long as the control.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    explicit FileDropTarget(QWidget* control);

signals:
    void filesDropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
