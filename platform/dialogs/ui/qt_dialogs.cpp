#include "platform/dialogs/ui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace dialogs {
namespace {

std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttonsOf(int set)
{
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

} // namespace

int QtDialogs::msgbox(const QString& text, int buttons, const QString& title)
{
    QMessageBox box(iconOf(buttons), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const auto choices = buttonsOf(buttons);
    for (const auto& [standard, answer] : choices)
        box.addButton(standard);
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
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : QString();
}

QString QtDialogs::browseforfolder(const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, QString(),
                                                             QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString QtDialogs::openFile(const QString& title, const QString& startFolder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startFolder, filter);
}

} // namespace dialogs
