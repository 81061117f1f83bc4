#pragma once
// The control's face on its host's form: a fixed picture of 512 by 512 twips. Its size is fixed, so
// whatever size a host gives it, it keeps its own.

#include <QWidget>

namespace tolvane {

class ControlFace : public QWidget {
public:
    explicit ControlFace(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvane
