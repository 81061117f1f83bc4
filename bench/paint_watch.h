#pragma once
// Timing work up to the moment the screen shows it: notes which widgets have painted since it
// was armed, and turns the event loop until each of a set of widgets has and that paint has been
// put on the screen (the window's backing store is flushed in the same pass as its paints).

#include <QObject>
#include <QSet>
#include <vector>

class QEventLoop;
class QWidget;

class PaintWatch : public QObject {
public:
    PaintWatch();
    ~PaintWatch() override;

    // Forgets the paints seen so far.
    void arm();
    // Turns the event loop until every widget given has painted since arm(); false when that
    // has not happened within timeoutMs.
    bool waitUntilPainted(const std::vector<QWidget*>& widgets, int timeoutMs = 10000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allPainted() const;

    QSet<const QObject*> painted;
    std::vector<QWidget*> awaited;
    QEventLoop* waiting = nullptr;
    bool quitPosted = false;
};
