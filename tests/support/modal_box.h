#pragma once
// Answering a modal box that code under test opens with exec(): the answer waits on a timer until
// the box is up, however late it comes, and gives up after a bound so that a box that never shows
// ends the wait. The caller then finds `shown` empty and fails at once.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalBoxAnswer {
public:
    explicit ModalBoxAnswer(std::function<void(QWidget*)> answer, int boundMilliseconds = 10000)
        : answer(std::move(answer))
        , triesLeft(boundMilliseconds / 10)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                timer.stop();
                shown = true;
                this->answer(box);
            } else if (--triesLeft <= 0) {
                timer.stop();
            }
        });
        timer.start();
    }
    bool shown = false;

private:
    std::function<void(QWidget*)> answer;
    int triesLeft;
    QTimer timer;
};
