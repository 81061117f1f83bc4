#include "platform/forms/forms.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <exception>

namespace forms {
namespace {

std::vector<Form*>& registry()
{
    static std::vector<Form*> list;
    return list;
}

// Loaded screens, the one shown or activated last at the back.
std::vector<Form*>& frontOrder()
{
    static std::vector<Form*> list;
    return list;
}

QPointer<Form>& mainScreen()
{
    static QPointer<Form> main;
    return main;
}

void remove(std::vector<Form*>& list, Form* form)
{
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

void forget(Form* form)
{
    remove(registry(), form);
    remove(frontOrder(), form);
}

void bringToFront(Form* form)
{
    remove(frontOrder(), form);
    frontOrder().push_back(form);
}

} // namespace

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    registry().push_back(this);
}

Form::~Form()
{
    forget(this);
}

void Form::unload()
{
    if (unloaded)
        return;
    unloaded = true;
    forget(this);
    try {
        Form_Unload();
    } catch (const std::exception& e) {
        qDebug() << "unload of" << metaObject()->className() << "failed:" << e.what();
    }
    hide();
    deleteLater();
}

Form::Hold::Hold(Form& form)
    : form(form)
{
    ++form.holds;
}

Form::Hold::~Hold()
{
    if (--form.holds == 0 && form.deleteWhenReleased)
        form.deleteLater();
}

bool Form::event(QEvent* event)
{
    // A screen shown without activating (a touch keyboard) never has the focus to give a box.
    const bool shownInFront = event->type() == QEvent::Show && !testAttribute(Qt::WA_ShowWithoutActivating);
    if ((shownInFront || event->type() == QEvent::WindowActivate) && !unloaded)
        bringToFront(this);
    if (event->type() == QEvent::DeferredDelete && holds > 0) {
        deleteWhenReleased = true;
        return true;
    }
    return QWidget::event(event);
}

void setMainScreen(Form* main)
{
    mainScreen() = main;
}

void showInFront(Form& screen)
{
    Form* main = mainScreen();
    if (main && main != &screen && main->windowHandle() && !screen.isVisible()) {
        // Qt names an owner to the window manager only for a dialog's window.
        if (screen.windowType() != Qt::Dialog) {
            const bool placed = screen.testAttribute(Qt::WA_Moved);
            const QPoint at = screen.pos();
            screen.setWindowFlags((screen.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            if (placed) // a screen the program does not place is left to the window manager
                screen.move(at);
        }
        if (!screen.parentWidget()) {
            screen.winId(); // its window, to be given the owner before it is mapped
            screen.windowHandle()->setTransientParent(main->windowHandle());
        }
    }
    screen.show();
    screen.raise();
    if (!screen.testAttribute(Qt::WA_ShowWithoutActivating))
        screen.activateWindow();
}

QWidget* frontScreen()
{
    if (QWidget* box = QApplication::activeModalWidget())
        return box;
    const auto& order = frontOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

std::vector<Form*> loadedForms()
{
    return registry();
}

void unloadall(Form* except)
{
    const auto snapshot = registry();
    for (Form* form : snapshot) {
        const auto& live = registry();
        if (form != except && std::find(live.begin(), live.end(), form) != live.end())
            form->unload();
    }
}

} // namespace forms
