#pragma once
// What a desktop file manager sends when files are dragged onto a window: the drag entering,
// moving and dropping, carrying a text/uri-list. Sent as real events to the widget that takes
// drops (for a list, its viewport).

#include <QApplication>
#include <QByteArray>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>

// The uri-list a file manager writes for the files: one percent-encoded file URL a line, CR LF.
inline QByteArray uriListOf(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths)
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    return list;
}

// The action the widget took at each step of a drag, IgnoreAction from the step it refused on.
struct DragSteps {
    Qt::DropAction enter = Qt::IgnoreAction;
    Qt::DropAction move = Qt::IgnoreAction;
    Qt::DropAction drop = Qt::IgnoreAction;
};

// Drags the uri-list onto the middle of the widget and drops it, the source offering `offered`
// with the keys held (Shift proposes Move, as in a file manager).
inline DragSteps dragUriList(QWidget* target, const QByteArray& uriList, Qt::DropActions offered = Qt::CopyAction,
                             Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    const QPoint at = target->rect().center();
    const auto taken = [](const QDropEvent& event) { return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction; };
    DragSteps steps;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(target, &enter);
    if ((steps.enter = taken(enter)) == Qt::IgnoreAction)
        return steps;
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(target, &move);
    if ((steps.move = taken(move)) == Qt::IgnoreAction)
        return steps;
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(target, &drop);
    steps.drop = taken(drop);
    return steps;
}

// Drops the uri-list as a file manager's plain drag does; true when the drop was taken.
inline bool dropUriList(QWidget* target, const QByteArray& uriList)
{
    return dragUriList(target, uriList).drop != Qt::IgnoreAction;
}
