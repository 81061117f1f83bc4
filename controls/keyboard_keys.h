#pragma once
// The on-screen keyboard without its window: where each key lies, what pressing it raises, and the
// Shift and Caps states with their lamps.

#include <QString>
#include <optional>
#include <vector>

namespace keyboard {

enum class KeyKind { Alpha, Numeric, Space, Comma, Dot, Hyphen, Apost, BackSpace, Enter, Shift, CapsLock };

struct Key {
    KeyKind kind;
    int index; // the letter's place (A = 1) for Alpha, the digit for Numeric, 0 or 1 for Shift, else 0
    QString caption;
    int left, top, width, height; // twips
    bool smallCaption;            // the word keys' smaller caption
};

// Every key of the keyboard, in rows from the top.
const std::vector<Key>& keys();

// The lamp pictures: off, Caps on, Shift on.
enum class Lamp { Grey = 1, Red = 2, Green = 4 };

struct State {
    bool CapsLock = false;
    bool Shift = false;
    bool NumLock = false; // kept with the other two, never changed by a key

    // The text a key's press raises, if any, in the present state.
    std::optional<QString> text(const Key& key) const;
    // The press's change of state, made once its text is raised: Shift and Caps toggle, and a
    // letter ends a one-shot Shift.
    void afterPress(const Key& key);

    Lamp shiftLamp() const { return Shift ? Lamp::Green : Lamp::Grey; }
    Lamp capsLamp() const { return CapsLock ? Lamp::Red : Lamp::Grey; }
};

} // namespace keyboard
