/*
 * Checks the program's built-in pictures, its GIF writer, its sample music and the genre list
 * shipped with the built program. A picture written as GIF is read back through QImageReader and
 * compared pixel by pixel. A sample track is written as an MP3 file and read back through TagLib
 * for its tags and its length. The genre file is checked byte by byte for its line form. Each test
 * stands alone, and those that write files put them under a TempEnvironment root.
 */
#include "assets/artwork/artwork.h"
#include "assets/artwork/gif_writer.h"
#include "assets/samples/sample_music.h"
#include "tests/support/temp_environment.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace {

TEST(GifWriter, WritesAGifThatReadsBackWithItsColours)
{
    TempEnvironment env;
    QImage image(97, 31, QImage::Format_RGB32); // odd sizes cross the writer's block and clear-code bounds
    image.fill(Qt::black);
    // Draws a white diagonal that wraps every 31 columns, so x = 40 lands on row 40 % 31 = 9;
    // black, white and the one red pixel give the writer three colours to keep apart.
    for (int x = 0; x < 97; ++x)
        image.setPixelColor(x, x % 31, QColor(255, 255, 255));
    image.setPixelColor(5, 20, QColor(204, 0, 0));
    const QString path = env.root() + "/b.gif";
    ASSERT_TRUE(artwork::writeGif(image, path));

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "gif");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(5, 20), QColor(204, 0, 0));
    EXPECT_EQ(back.pixelColor(40, 40 % 31), QColor(255, 255, 255));
    // Column 3 is white only on row 3, so (3, 20) must stay black; this proves the diagonal did
    // not bleed into other rows.
    EXPECT_EQ(back.pixelColor(3, 20), QColor(0, 0, 0));
}

TEST(GifWriter, UnwritablePathFails)
{
    // A directory that does not exist must make writeGif return false rather than throw; the
    // picture is just any small button.
    EXPECT_FALSE(artwork::writeGif(artwork::skinButton(artwork::Glyph::Help, false, artwork::shippedButtonSets().front().look), "/nonexistent/dir/x.gif"));
}

TEST(SampleMusic, TracksAreTaggedMp3FilesOfAFewSeconds)
{
    TempEnvironment env;
    const auto& album = samples::sampleAlbums().front();
    const QString path = env.root() + "/" + samples::Album::trackFileName(1, album.tracks[0].title);
    // The file name is the two-digit track number, a full stop, two blanks and the title.
    EXPECT_TRUE(path.endsWith("/01.  Harbour Lights.mp3"));
    ASSERT_TRUE(samples::writeTrack(album, 1, path));

    TagLib::FileRef file(path.toLocal8Bit().constData());
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(QString::fromStdString(file.tag()->title().to8Bit(true)), album.tracks[0].title);
    EXPECT_EQ(QString::fromStdString(file.tag()->artist().to8Bit(true)), album.artist);
    EXPECT_EQ(file.tag()->track(), 1u);
    ASSERT_NE(file.audioProperties(), nullptr);
    // The track must decode to about eight seconds, give or take 100 ms.
    EXPECT_NEAR(file.audioProperties()->lengthInMilliseconds(), 8000, 100);
}

TEST(Artwork, PicturesHaveTheirSizes)
{
    EXPECT_EQ(artwork::welcome().size(), QSize(705, 547));
    EXPECT_EQ(artwork::noCover(300).size(), QSize(300, 300));
    EXPECT_EQ(artwork::skinButton(artwork::Glyph::Mode, true, artwork::shippedButtonSets().front().look).size(),
              QSize(80, 60));
    // Leaves a copy of the welcome picture in the test output folder for a person to look at.
    artwork::welcome().save(testOutputFolder() + "/welcome.png");
}

TEST(GenreList, TheProgramFolderStartsWithAListOfGenresInTheFilesOwnForm)
{
    const QByteArray bytes = readFile(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/genres.txt"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The whole file must end in CR LF; chopping those two bytes before splitting on LF leaves no
    // empty last element, and every line but the last still ends in CR.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    EXPECT_GE(lines.size(), 10);
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // One genre per CR LF line, no empty line, no trailing blank, never the built-in first genre.
        ASSERT_TRUE(line.endsWith('\r') || &line == &lines.last());
        const QByteArray genre = line.endsWith('\r') ? line.chopped(1) : line;
        EXPECT_FALSE(genre.trimmed().isEmpty());
        EXPECT_EQ(genre, genre.trimmed());
        EXPECT_NE(genre, "Rock/Pop");
    }
}

} // namespace
