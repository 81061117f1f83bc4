#pragma once
// The main screen: the program's hub and its start-up screen.

#include "platform/forms/forms.h"

class Form1 : public forms::Form {
    Q_OBJECT
public:
    Form1();

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
};
