#pragma once
// The keyboard window: one on-screen keyboard that types into the search screen's search box.
// Its Search key runs the search and closes the window; each opening starts with Shift and
// Caps off.

#include "controls/keyboard.h"
#include "platform/forms/forms.h"

class KB : public forms::Form {
    Q_OBJECT
public:
    KB();

    ozKeyboard* ozKeyboard1;

    void ozKeyboard1_Keyboard(QString& KeyPressed);

protected:
    void closeEvent(QCloseEvent* event) override;
};
