#pragma once
// A main screen started over albums a test lays out on disk: a real catalogue file copied from
// the template, album folders with generated covers and tiny track files (their content does
// not matter to the scripted engine), and the settings the test asks for.

#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/temp_environment.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class AlbumShelf {
public:
    explicit AlbumShelf(const QString& screen = QStringLiteral("1280x1024"));
    ~AlbumShelf();
    AlbumShelf(const AlbumShelf&) = delete;
    AlbumShelf& operator=(const AlbumShelf&) = delete;

    // [Program] Path to Music: album folders stored relative to it lie here.
    QString library() const { return env.music() + QStringLiteral("/Library"); }
    QString folderOf(const QString& album) const { return library() + QLatin1Char('/') + album + QLatin1Char('/'); }
    QString catalogue() const { return cataloguePath; }

    void setting(const char* section, const char* key, const QString& value) const;

    // Catalogues an album; `path` is stored as given. Returns its ID.
    int addRecord(const QString& path, const QString& album, const QString& picture,
                  const QString& genre = QString(), const std::optional<QString>& probability = std::nullopt) const;
    // An album folder under the library holding a cover of the colour under the name `picture`
    // and the track files, catalogued with its absolute folder. Returns its ID.
    int addAlbum(const QString& album, const QColor& colour, const QStringList& tracks = {QStringLiteral("01 One.mp3")},
                 const QString& picture = QStringLiteral("front.jpg")) const;

    // Builds the main screen and starts it as the program does.
    Form1& start();
    Form1& form() const { return *main; }
    ScriptedEngine& engine() const { return *engines.engine(); }

    // The slot that shows the album, or -1.
    int slotOf(const QString& album) const;
    // The names the grid's slots show, slot by slot.
    QStringList names() const;
    QStringList ids() const;

    TempEnvironment env;

private:
    QString cataloguePath;
    ScriptedEngine::Scope engines; // made before the form, whose player takes one
    std::unique_ptr<Form1> main;
};

// The colour of the program's no-cover picture file (files/case.jpg) in a shelf's program folder.
inline const QColor caseColour(255, 0, 255);

// A cover picture file: a square of one colour, in the format its name asks for.
bool writeCover(const QString& path, const QColor& colour, int side = 48);
// A colour per number, far enough apart that a decoded JPEG still tells them apart.
QColor colourOf(int n);
// The colour in the middle of a picture, and whether two colours are the same but for the losses of JPEG.
QColor centreColour(const QPixmap& picture);
bool sameColour(const QColor& a, const QColor& b);
// An SQL literal: the text quoted, or NULL.
QString sqlLiteral(const std::optional<QString>& text);
