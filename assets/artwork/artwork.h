#pragma once
// The program's own pictures, drawn in code: the files laid out in the program folder
// at build time and the screen's built-in pictures drawn at run time share these.

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace artwork {

// The welcome picture of the first start, 705 × 547 pixels.
QImage welcome();
// The no-cover picture: an empty disc case.
QImage noCover(int size = 600);
// The idle picture shown when nothing is queued or open.
QImage idle(int size = 600);
// The default wallpaper behind the cover grid and under the button bar.
QImage wallpaper(int width = 1600, int height = 1200);
// The wallpapers of the colour themes, each in its theme's colours.
enum class ThemeBackdrop { Metal, Gradient, Drape, Vista, Inferno, Aqua };
QImage themeWallpaper(ThemeBackdrop backdrop, int width = 1280, int height = 960);
// The background of the skinned player panel.
QImage playerPanel(int width = 274, int height = 62);
// The background of the collections panel.
QImage collectionsPanel(int width = 272, int height = 225);
// The banner behind a collection's title in the list of collections: a stack of discs on the
// left and a light band for the title, which is written in black on it.
QImage collectionBanner(int width = 263, int height = 55);
// A sample album's cover: title and artist on an abstract pattern in the given hue (0–359).
QImage albumCover(const QString& title, const QString& artist, int hue, int size = 500);

enum class Glyph { Mode, Options, Left, Right, Help };

// The look of a button set: the colours of its buttons at rest and under the pointer.
struct ButtonLook {
    QColor background;          // around the button's face
    QColor faceTop, faceBottom; // the face at rest, top to bottom
    QColor downTop, downBottom; // the face under the pointer
    QColor edge, downEdge;
    QColor glyph;               // the button's symbol
    qreal cornerRadius;         // 0 gives square corners
};

// The looks of the button sets the program ships, by set folder name.
struct ButtonSetLook {
    const char* name;
    ButtonLook look;
};
const std::vector<ButtonSetLook>& shippedButtonSets();

// A button of a set, at rest or under the pointer.
QImage skinButton(Glyph glyph, bool down, const ButtonLook& look, int width = 80, int height = 60);

// The symbols of the player panel's transport buttons, which sit on the panel colour of any
// theme: a dark symbol in a light rim, so that one of the two stands out from any colour.
enum class Transport { Play, Pause, Stop, Skip };
QImage transportGlyph(Transport symbol, int size = 16);

// The two pictures of the album creation screen's choice: make a new album from tracks, or
// catalogue an album folder already on disk. Each carries its caption.
enum class AlbumChoice { Create, Locate };
QImage albumChoice(AlbumChoice choice, int width = 272, int height = 204);

} // namespace artwork
