#pragma once
// A list box that reports presses the way the screens' handlers expect them: a left press
// selects the row under the pointer before the handler hears of it; other buttons select
// nothing (the handler hit-tests the row itself when it wants one).

#include <QListWidget>

namespace forms {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // The selected row's text, or the empty text when no row is selected.
    QString Text() const;
    // The row under a point of the list's viewport (pixels), or -1 where there is none.
    int rowAt(int x, int y) const;

signals:
    // Button and shift by the numbers of pointer_codes.h; x and y in pixels of the viewport.
    void mouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace forms
