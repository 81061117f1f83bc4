/*
 * Makes file drags onto a control act as copies. droppedFiles keeps the local paths from a drop's
 * URLs. takeAsCopy forces the copy action or refuses the drag. FileDropTarget, an event filter
 * owned by its control, applies takeAsCopy on enter, move and drop, and emits filesDropped only
 * when the drop is taken and carries at least one local file.
 */
#include "jukebox/albums/ui/dropped_files.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QStringList droppedFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

bool takeAsCopy(QDropEvent& event)
{
    if (!event.mimeData()->hasUrls() || !(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

FileDropTarget::FileDropTarget(QWidget* control)
    : QObject(control)
{
    control->setAcceptDrops(true);
    control->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        takeAsCopy(*static_cast<QDropEvent*>(event));
        // Returning true consumes each drag event, refused ones too, so the control's own drag
        // handling never sees them.
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = droppedFiles(*drop->mimeData());
        if (takeAsCopy(*drop) && !paths.isEmpty())
            emit filesDropped(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
