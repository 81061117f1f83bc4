/*
 * Builds and runs the about box as a local QDialog, which lasts only for this call. It stacks the
 * content's lines, then the address label, then a single OK button, and fixes the box at its
 * natural size. It centres the box on the primary screen and blocks in exec() until the box is
 * closed.
 */
#include "platform/dialogs/ui/about_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace dialogs {

void aboutbox(const AboutBox& content)
{
    // A tool window stays out of the task bar.
    QDialog box(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(content.title);
    box.setModal(true);
    auto* layout = new QVBoxLayout(&box);
    for (const QString& line : content.lines) {
        auto* label = new QLabel(line, &box);
        // Plain text keeps a line with markup in it from being drawn as rich text.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    auto* address = new QLabel(content.webAddress, &box);
    address->setObjectName(QStringLiteral("webAddress"));
    address->setTextFormat(Qt::PlainText);
    QFont underlined = address->font();
    underlined.setUnderline(true);
    address->setFont(underlined);
    QPalette blue = address->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    address->setPalette(blue);
    layout->addWidget(address);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    box.adjustSize();
    // primaryScreen() can be null when no screen exists; the box then stays where Qt places it.
    // With a screen centre of (960,540) and a box centre of (150,100), the top left goes to
    // (810,440).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

} // namespace dialogs
