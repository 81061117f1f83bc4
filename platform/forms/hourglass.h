#pragma once
// The hourglass pointer over one screen while a long action runs; the normal pointer comes
// back when the guard goes, on every way out of the action.

#include <QPointer>
#include <QWidget>

namespace forms {

class Hourglass {
public:
    explicit Hourglass(QWidget* screen)
        : screen(screen)
    {
        screen->setCursor(Qt::WaitCursor);
    }
    ~Hourglass() { restore(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

    // The normal pointer now, before the guard goes.
    void restore()
    {
        if (screen)
            screen->unsetCursor();
    }

private:
    QPointer<QWidget> screen;
};

} // namespace forms
