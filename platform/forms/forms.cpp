#include "platform/forms/forms.h"

#include <QDebug>
#include <QEvent>
#include <algorithm>
#include <exception>

namespace forms {
namespace {

std::vector<Form*>& registry()
{
    static std::vector<Form*> list;
    return list;
}

void forget(Form* form)
{
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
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
    if (event->type() == QEvent::DeferredDelete && holds > 0) {
        deleteWhenReleased = true;
        return true;
    }
    return QWidget::event(event);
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
