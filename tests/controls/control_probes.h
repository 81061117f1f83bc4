#pragma once
// Hand-made pointer and key events sent straight to a control, and probes that find a
// picture inside a control's image. QTest's mouse helpers keep a button held after a
// double-click, which a slider would read as a drag, so every event here says its buttons.

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace probe {

inline void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, w.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&w, &event);
}

inline void move(QWidget& w, QPointF at, Qt::MouseButtons held = Qt::NoButton)
{
    mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void press(QWidget& w, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, at, button, button);
}

inline void release(QWidget& w, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// Press, release, double-click, release: what the platform delivers for a double tap.
inline void doubleClick(QWidget& w, QPointF at)
{
    press(w, at);
    release(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(w, at);
}

inline void key(QWidget& w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// Whether `picture` shows unchanged in `image` with its top left corner at `at`.
inline bool shows(const QImage& image, const QImage& picture, QPoint at)
{
    if (at.x() < 0 || at.y() < 0 || at.x() + picture.width() > image.width()
        || at.y() + picture.height() > image.height())
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (image.pixel(at.x() + x, at.y() + y) != picture.pixel(x, y))
                return false;
    return true;
}

// The columns at which `picture` shows with its top edge on row y.
inline std::vector<int> columnsShowing(const QImage& image, const QImage& picture, int y)
{
    std::vector<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (shows(image, picture, {x, y}))
            found.push_back(x);
    return found;
}

// The rows at which `picture` shows with its left edge on column x.
inline std::vector<int> rowsShowing(const QImage& image, const QImage& picture, int x)
{
    std::vector<int> found;
    for (int y = 0; y < image.height(); ++y)
        if (shows(image, picture, {x, y}))
            found.push_back(y);
    return found;
}

} // namespace probe
