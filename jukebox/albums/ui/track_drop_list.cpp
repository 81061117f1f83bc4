#include "jukebox/albums/ui/track_drop_list.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

TrackDropList::TrackDropList(QWidget* parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    // Entries come from drops and pickers only, never from dragging rows about.
    setDragDropMode(QAbstractItemView::DropOnly);
}

QStringList TrackDropList::entries() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

void TrackDropList::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TrackDropList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TrackDropList::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // Only files on this machine can be copied: web addresses and the like give no path.
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths << path;
    }
    event->acceptProposedAction();
    if (!paths.isEmpty())
        emit filesDropped(paths);
}
