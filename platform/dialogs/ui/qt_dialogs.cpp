/*
 * Shows the real Qt dialogs behind the service, each modal and parented to forms::frontScreen().
 * msgbox maps the button-set number to Qt buttons and the icon bits to a Qt icon, then maps the
 * pressed button back to an Answer. The pickers convert to and from the service's types: packed
 * colour numbers, FontChoice and cleaned paths. closeAll installs one application-wide
 * DialogCloser, kept in `closer`, which rejects every later modal dialog as it shows.
 */
#include "platform/dialogs/ui/qt_dialogs.h"

#include "platform/forms/forms.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace dialogs {
namespace {

std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttonsOf(int set)
{
    // Only the low three bits pick the set. Values 6 and 7 fall to the default and get OK alone.
    switch (set & 7) {
    case OKCancel:
        return {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}};
    case AbortRetryIgnore:
        return {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
    case YesNoCancel:
        return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
    case YesNo:
        return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}};
    case RetryCancel:
        return {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}};
    default:
        return {{QMessageBox::Ok, OK}};
    }
}

QMessageBox::Icon iconOf(int set)
{
    // Bits 16 to 64 hold the icon. For example, 48 | 1 masks to 48, which is Exclamation, shown as
    // Qt's Warning icon.
    switch (set & 0x70) {
    case Critical:
        return QMessageBox::Critical;
    case Question:
        return QMessageBox::Question;
    case Exclamation:
        return QMessageBox::Warning;
    case Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Closes each modal dialog as it shows. The close waits for the dialog's own loop, which starts
// after the showing: closed before, the dialog would wait in a loop nothing ends.
class DialogCloser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        // False lets the Show event reach the dialog as usual; the reject arrives later from the
        // event queue.
        return false;
    }
};

} // namespace

void QtDialogs::closeAll()
{
    // The filter is installed only once, however often closeAll is called.
    if (!closer) {
        closer = std::make_unique<DialogCloser>();
        QApplication::instance()->installEventFilter(closer.get());
    }
    // Dialogs that are already showing have had their Show event, so the filter cannot catch them
    // and they are rejected here directly.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
}

int QtDialogs::msgbox(const QString& text, int buttons, const QString& title)
{
    QMessageBox box(iconOf(buttons), title, text, QMessageBox::NoButton, forms::frontScreen());
    box.setTextFormat(Qt::PlainText);
    const auto choices = buttonsOf(buttons);
    for (const auto& [standard, answer] : choices)
        box.addButton(standard);
    // The second button of the set, such as No in YesNo, becomes the default for Return.
    if (buttons & DefaultButton2 && choices.size() > 1)
        box.setDefaultButton(choices[1].first);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [standard, answer] : choices)
        if (standard == pressed)
            return answer;
    // Closed without a button: the cancelling answer where there is one.
    return choices.size() > 1 ? choices.back().second : OK;
}

QString QtDialogs::inputbox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(forms::frontScreen(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    // An accepted empty line is returned the same as a cancel.
    return ok ? text : QString();
}

std::optional<uint32_t> QtDialogs::colour(uint32_t initial)
{
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, forms::frontScreen());
    if (!chosen.isValid())
        return std::nullopt;
    return uint32_t(chosen.red()) | uint32_t(chosen.green()) << 8 | uint32_t(chosen.blue()) << 16;
}

std::optional<FontChoice> QtDialogs::font(const FontChoice& initial)
{
    QFont start(initial.name);
    // A size of 0 or less leaves QFont's default point size.
    if (initial.size > 0)
        start.setPointSizeF(initial.size);
    start.setBold(initial.bold);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, forms::frontScreen());
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold()};
}

QString QtDialogs::folder(const QString& title, const QString& startFolder)
{
    const QString chosen = QFileDialog::getExistingDirectory(forms::frontScreen(), title, startFolder,
                                                             QFileDialog::ShowDirsOnly);
    // cleanPath drops a trailing separator, for example turning "/home/user/" into "/home/user".
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen);
}

QString QtDialogs::openFile(const QString& title, const QString& startFolder, const QString& filter)
{
    return QFileDialog::getOpenFileName(forms::frontScreen(), title, startFolder, filter);
}

} // namespace dialogs
