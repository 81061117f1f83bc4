#pragma once
// A picture as a control draws it: scaled to the control's size once for each picture and size,
// not at every paint or every caption judged over it. The controls showing one picture (the main
// screen's wallpaper behind several screens) share their copies: a copy is scaled from the
// smallest one already made at least as large, so a screen's cost follows its own size and not
// the size of the picture's file.

#include <QPixmap>
#include <QSize>

namespace forms {

class ShownPicture {
public:
    ShownPicture();
    ~ShownPicture();
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return original; }
    // The picture scaled smoothly to `size` (device pixels); null without a picture.
    const QPixmap& at(QSize size);

private:
    QPixmap original;
    QPixmap scaled;
};

} // namespace forms
