#include "jukebox/core/form1.h"

#include "platform/screen/screen.h"

#include <QCloseEvent>
#include <QCoreApplication>

Form1::Form1()
    : forms::Form(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Brisela"));
    setObjectName(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black));
    resize(screen::sizePixels());
}

void Form1::Form_Unload()
{
    forms::unloadall(this);
    // The main screen is the program: once it is gone, the program ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}
