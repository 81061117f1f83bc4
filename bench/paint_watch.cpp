/*
 * Installs itself as an event filter on the whole application when built and removes it when
 * destroyed, so every paint event of any object passes through eventFilter and lands in the
 * painted set. arm empties that set. waitUntilPainted stores the awaited widgets and runs a nested
 * event loop, which the filter quits once all of them have painted, or a single-shot timer quits
 * at the timeout.
 */
#include "bench/paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>

PaintWatch::PaintWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void PaintWatch::arm()
{
    painted.clear();
}

bool PaintWatch::allPainted() const
{
    return std::all_of(awaited.begin(), awaited.end(), [this](const QWidget* w) { return painted.contains(w); });
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        painted.insert(watched);
        // The paint under way is flushed to the screen before the loop turns again.
        if (waiting && !quitPosted && allPainted()) {
            quitPosted = true;
            QTimer::singleShot(0, waiting, &QEventLoop::quit);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PaintWatch::waitUntilPainted(const std::vector<QWidget*>& widgets, int timeoutMs)
{
    awaited = widgets;
    if (allPainted())
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    waiting = &loop;
    // Cleared for each wait, so this loop can get its own deferred quit even after an earlier wait
    // posted one.
    quitPosted = false;
    loop.exec();
    waiting = nullptr;
    return allPainted();
}
