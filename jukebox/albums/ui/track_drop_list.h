#pragma once
// A list that takes files dropped from a desktop file manager (a text/uri-list of file URLs)
// as copies, and reports their local paths in the order the drop lists them. Other drops are
// refused.

#include <QListWidget>
#include <QStringList>

class TrackDropList : public QListWidget {
    Q_OBJECT
public:
    explicit TrackDropList(QWidget* parent = nullptr);

    // Every entry's text, top to bottom.
    QStringList entries() const;

signals:
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
