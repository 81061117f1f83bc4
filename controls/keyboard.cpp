/*
 * Builds one push button per key of keys() and sends each click to press, which raises the key's
 * text and then updates the Shift and Caps state and their lamps. The rules of that state live in
 * keyboard::State.
 */
#include "controls/keyboard.h"

#include "platform/screen/screen.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace {

int pixels(int twips)
{
    return twips / screen::twipsPerPixel;
}

// A lamp of 16 by 8 pixels: an oval in the lamp's colour.
QPixmap lampPicture(keyboard::Lamp lamp)
{
    QPixmap picture(16, 8);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = lamp == keyboard::Lamp::Red ? QColor(220, 30, 30)
        : lamp == keyboard::Lamp::Green                ? QColor(30, 200, 60)
                                                       : QColor(150, 150, 150);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    // Inset by half a pixel so the one-pixel outline falls on whole pixels inside the 16 by 8
    // picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 7), 3.5, 3.5);
    return picture;
}

} // namespace

ozKeyboard::ozKeyboard(QWidget* parent)
    : QWidget(parent)
{
    resize(pixels(10440), pixels(3660));
    for (const keyboard::Key& key : keyboard::keys()) {
        auto* button = new QPushButton(key.caption, this);
        QFont font(QStringLiteral("Verdana"));
        font.setBold(true);
        font.setPointSizeF(key.smallCaption ? 9.75 : 12);
        button->setFont(font);
        // A click does not take the focus away from the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(pixels(key.left), pixels(key.top), pixels(key.width), pixels(key.height));
        // The key's address stays valid: keys() returns a list built once and kept for the
        // program's life.
        connect(button, &QPushButton::clicked, this, [this, k = &key] { press(*k); });
        buttons.emplace_back(&key, button);
    }
    // Both lamps start grey whatever the state, and both Shift buttons get the lamp.
    showLamp(keyboard::KeyKind::Shift, keyboard::Lamp::Grey);
    showLamp(keyboard::KeyKind::CapsLock, keyboard::Lamp::Grey);
}

void ozKeyboard::readProperties(const PropertyBag& bag)
{
    state.CapsLock = bag.readTruth(QStringLiteral("CapsLock"), false);
    state.NumLock = bag.readTruth(QStringLiteral("NumLock"), false);
    state.Shift = bag.readTruth(QStringLiteral("Shift"), false);
}

QPushButton* ozKeyboard::button(keyboard::KeyKind kind, int index) const
{
    for (const auto& [key, button] : buttons)
        if (key->kind == kind && key->index == index)
            return button;
    return nullptr;
}

void ozKeyboard::press(const keyboard::Key& key)
{
    // The host may close the window that holds this keyboard from inside the event.
    const QPointer<ozKeyboard> alive(this);
    // The text lives only for this call; what a handler writes into it is not read back.
    if (auto text = state.text(key))
        emit Keyboard(*text);
    if (!alive)
        return;
    // The state is taken before the press, so only a lamp whose state changed is redrawn: a letter
    // with Shift on turns the Shift lamps grey.
    const bool shiftBefore = state.Shift;
    const bool capsBefore = state.CapsLock;
    state.afterPress(key);
    // Only a key's own action relights a lamp; the properties written by a host do not.
    if (state.Shift != shiftBefore)
        showLamp(keyboard::KeyKind::Shift, state.shiftLamp());
    if (state.CapsLock != capsBefore)
        showLamp(keyboard::KeyKind::CapsLock, state.capsLamp());
}

void ozKeyboard::showLamp(keyboard::KeyKind kind, keyboard::Lamp lamp)
{
    for (const auto& [key, button] : buttons)
        if (key->kind == kind) {
            button->setIcon(lampPicture(lamp));
            button->setIconSize(QSize(16, 8));
        }
}
