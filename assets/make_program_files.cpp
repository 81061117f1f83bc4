// Lays out the program folder's generated files: pictures, the button sets and the
// sample albums. Run by the build with the program folder as its argument.
#include "assets/artwork/artwork.h"
#include "assets/artwork/gif_writer.h"
#include "assets/samples/sample_music.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <utility>

namespace {

// Creates any missing parent folders first, then writes a JPEG at quality 90; returns false when
// the save fails.
bool savePicture(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "JPG", 90);
}

// Each of the five glyphs is drawn twice, released and pressed, so a set is ten GIFs such as
// "left-up.gif" and "left-dn.gif".
bool writeButtonSet(const QString& folder, const artwork::ButtonLook& look)
{
    QDir().mkpath(folder);
    struct Button {
        const char* name;
        artwork::Glyph glyph;
    };
    const Button buttons[] = {{"mode", artwork::Glyph::Mode},   {"options", artwork::Glyph::Options},
                              {"left", artwork::Glyph::Left},   {"right", artwork::Glyph::Right},
                              {"q", artwork::Glyph::Help}};
    // ok is and-ed rather than returned early, so one failed button does not stop the others being
    // written.
    bool ok = true;
    for (const auto& b : buttons)
        for (const bool down : {false, true})
            ok &= artwork::writeGif(artwork::skinButton(b.glyph, down, look),
                                    folder + "/" + b.name + (down ? "-dn.gif" : "-up.gif"));
    return ok;
}

// Doubles each single quote and wraps the text in quotes, so O'Brien becomes 'O''Brien' and names
// with apostrophes stay valid SQL literals.
QString sqlText(const QString& text)
{
    QString quoted = text;
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The sample albums' records, stored relative to the music folder ("\\folder/") so that
// the template fits every user's music folder.
bool writeSampleRecords(const QString& path)
{
    QString sql = QStringLiteral("-- The sample albums a new user finds in the grid.\n");
    for (const auto& album : samples::sampleAlbums()) {
        // The Picture name matches the aa-cover.jpg that main writes into each album folder; the
        // Track column receives the genre, and TrackNo starts at 0.
        sql += QStringLiteral("INSERT INTO songs (Path, Album, Artist, Picture, Track, TrackNo, Probability) "
                              "VALUES (%1, %2, %3, 'aa-cover.jpg', %4, 0, 'False');\n")
                   .arg(sqlText(QLatin1Char('\\') + album.folderName() + QLatin1Char('/')), sqlText(album.folderName()),
                        sqlText(album.artist), sqlText(album.genre));
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file untouched.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(sql.toUtf8()) >= 0 && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Created before any picture is drawn, so the artwork code can use Qt's GUI classes.
    QGuiApplication app(argc, argv);
    // Exit status 2 means wrong arguments, 1 means some file could not be written, and 0 means
    // everything was written.
    if (argc != 3) {
        QTextStream(stderr) << "usage: make_program_files <program folder> <sample records .sql>\n";
        return 2;
    }
    // cleanPath drops a trailing slash, so "out/" becomes "out" and the joined paths below get no
    // double slash; the records path in argv[2] is used as given.
    const QString program = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    // Every write below runs even after a failure; ok only records that at least one failed.
    bool ok = true;
    ok &= savePicture(artwork::wallpaper(), program + "/files/vis.jpg");
    const std::pair<const char*, artwork::ThemeBackdrop> themeWallpapers[] = {
        {"metal.jpg", artwork::ThemeBackdrop::Metal},     {"gradient.jpg", artwork::ThemeBackdrop::Gradient},
        {"drape.jpg", artwork::ThemeBackdrop::Drape},     {"vista.jpg", artwork::ThemeBackdrop::Vista},
        {"inferno.jpg", artwork::ThemeBackdrop::Inferno}, {"aqua.jpg", artwork::ThemeBackdrop::Aqua},
    };
    for (const auto& [file, backdrop] : themeWallpapers)
        ok &= savePicture(artwork::themeWallpaper(backdrop), program + "/files/" + file);
    ok &= savePicture(artwork::noCover(), program + "/files/case.jpg");
    ok &= savePicture(artwork::idle(), program + "/files/brisela2.jpg");
    for (const auto& set : artwork::shippedButtonSets())
        ok &= writeButtonSet(program + "/skins/" + set.name, set.look);
    for (const auto& album : samples::sampleAlbums()) {
        const QString folder = program + "/Music/" + album.folderName();
        ok &= savePicture(artwork::albumCover(album.title, album.artist, album.coverHue), folder + "/aa-cover.jpg");
        // Tracks are numbered from 1 while the list is indexed from 0, hence n - 1; track 1 is
        // written as "01.  <title>.mp3" inside the album's folder.
        for (int n = 1; n <= int(album.tracks.size()); ++n)
            ok &= samples::writeTrack(album, n, folder + "/" + samples::Album::trackFileName(n, album.tracks[size_t(n - 1)].title));
    }
    ok &= writeSampleRecords(QString::fromLocal8Bit(argv[2]));
    if (!ok)
        QTextStream(stderr) << "make_program_files: some files could not be written\n";
    return ok ? 0 : 1;
}
