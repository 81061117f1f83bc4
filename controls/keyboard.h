#pragma once
// `ozKeyboard`: a QWERTY keyboard of push buttons for touch screens. It has no text of its own:
// each key raises Keyboard with a text that names it ("A", "a", "7", " ", "BS", "CR"), and the
// host decides what to do with it. Shift is one-shot, Caps a toggle, each with a lamp drawn in
// code beside its caption.

#include "controls/keyboard_keys.h"
#include "controls/property_bag.h"

#include <QPushButton>
#include <QWidget>
#include <vector>

class ozKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit ozKeyboard(QWidget* parent = nullptr);

    bool capsLock() const { return state.CapsLock; }
    void setCapsLock(bool on) { state.CapsLock = on; }
    bool shift() const { return state.Shift; }
    void setShift(bool on) { state.Shift = on; }

    // The host's stored design: "CapsLock", "NumLock" and "Shift", each False when missing.
    void readProperties(const PropertyBag& bag);

    // The button of a key, for hosts and tests that need its place.
    QPushButton* button(keyboard::KeyKind kind, int index = 0) const;

signals:
    // Raised inside the key's click; the host may change the text it was given.
    void Keyboard(QString& KeyPressed);

private:
    void press(const keyboard::Key& key);
    void showLamp(keyboard::KeyKind kind, keyboard::Lamp lamp);

    keyboard::State state;
    std::vector<std::pair<const keyboard::Key*, QPushButton*>> buttons;
};
