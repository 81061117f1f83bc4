/*
 * Accepts file drops as copies and emits the local paths they carry. All three drag handlers hand
 * the event to takeAsCopy, and a drop emits filesDropped only when takeAsCopy returns true and
 * droppedFiles found at least one path.
 */
#include "jukebox/albums/ui/track_drop_list.h"

#include "jukebox/albums/ui/dropped_files.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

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
    takeAsCopy(*event);
}

void TrackDropList::dragMoveEvent(QDragMoveEvent* event)
{
    takeAsCopy(*event);
}

void TrackDropList::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedFiles(*event->mimeData());
    if (takeAsCopy(*event) && !paths.isEmpty())
        emit filesDropped(paths);
}
