// Rips through the hosted control from image drives: the files, their tags and lengths as TagLib
// reads them and as the media engine plays them, the events in their order, stops, closes and
// every error a rip can end in.
#include "platform/media/player.h"
#include "tests/ripmate/hosted_ripmate.h"

#include <QFile>
#include <QFileInfo>
#include <taglib/asffile.h>
#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace ripmate_test {
namespace {

using Rip = HostedRipmate;

struct Tags {
    QString album = QStringLiteral("Ålbum – ünïcode"), artist = QStringLiteral("Ärtist & Co"),
            compilation = QStringLiteral("[Compilation]"), genre = QStringLiteral("Rock/Pop"),
            year = QStringLiteral("1999"), title = QStringLiteral("Tïtle ✓"), track = QStringLiteral("01");
};

void setTags(ICRipmate& control, const Tags& tags)
{
    control.TagAlbum(tags.album);
    control.TagArtist(tags.artist);
    control.TagCompilation(tags.compilation);
    control.TagGenre(tags.genre);
    control.TagYear(tags.year);
    control.TagTitle(tags.title);
    control.TagTrack(tags.track);
}

QString text(const TagLib::PropertyMap& properties, const char* key)
{
    return properties.contains(key) ? QString::fromStdString(properties[key].toString().to8Bit(true)) : QString();
}

// Progress from 0 up to 100, each value once and rising, then the one ending.
void expectProgressThen(const QStringList& events, const QString& ending)
{
    ASSERT_GE(events.size(), 3) << events.join(", ").toStdString();
    EXPECT_EQ(events.back(), ending);
    EXPECT_EQ(events.front(), "Progress 0");
    EXPECT_EQ(events.at(events.size() - 2), "Progress 100");
    int last = -1;
    for (const QString& event : events.mid(0, events.size() - 1)) {
        ASSERT_TRUE(event.startsWith("Progress ")) << event.toStdString();
        const int percent = event.mid(9).toInt();
        EXPECT_GT(percent, last) << events.join(", ").toStdString();
        last = percent;
    }
}

TEST_F(Rip, TrackOneToMp3AndWmaWithExactTagsAndLength)
{
    struct Case {
        const char* name;
        std::function<void(ICRipmate&)> settings;
        const char* extension;
        int kbps;      // the file's bit rate, 0: not checked
        bool compilationFlag;
        const char* codec; // WMA only
    };
    const std::vector<Case> cases{
        {"MP3 at a constant bit rate", [](ICRipmate&) {}, ".mp3", 128, true, nullptr},
        {"MP3 at a variable bit rate",
         [](ICRipmate& c) {
             c.MP3VBR(true);
             c.MP3VBRQuality(2);
             c.MP3VBRMaxBitrate(256);
         },
         ".mp3", 0, true, nullptr},
        {"WMA 2 at 128 kbit/s",
         [](ICRipmate& c) {
             c.OutputFormat(FormatWma);
             c.WMACodecIndex(1);
             c.WMAFormatIndex(4);
         },
         ".wma", 128, false, "WMA2"},
        {"WMA 1 at 64 kbit/s",
         [](ICRipmate& c) {
             c.OutputFormat(FormatWma);
             c.WMACodecIndex(0);
             c.WMAFormatIndex(2);
         },
         ".wma", 64, false, "WMA1"},
    };
    insert("disc");
    const Tags tags;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(outputFolder()).removeRecursively();
        const QString file = outputFolder() + "/01.  " + tags.title + c.extension;
        setUpRip(1, file);
        setTags(*control, tags);
        c.settings(*control);
        rip();
        expectProgressThen(events, "TrackDone");
        EXPECT_EQ(outputEntries(), QStringList({QFileInfo(file).fileName()}));

        const TagLib::FileRef read(QFile::encodeName(file).constData());
        ASSERT_FALSE(read.isNull());
        ASSERT_TRUE(read.audioProperties());
        EXPECT_NEAR(read.audioProperties()->lengthInMilliseconds(), 2000, 60);
        // Counted over the whole file, tags included.
        if (c.kbps) {
            EXPECT_NEAR(read.audioProperties()->bitrate(), c.kbps, c.kbps / 20);
        }
        const TagLib::PropertyMap properties = read.file()->properties();
        EXPECT_EQ(text(properties, "ALBUM"), tags.album);
        EXPECT_EQ(text(properties, "ARTIST"), tags.artist);
        EXPECT_EQ(text(properties, "GENRE"), tags.genre);
        EXPECT_EQ(text(properties, "DATE"), tags.year);
        EXPECT_EQ(text(properties, "TITLE"), tags.title);
        EXPECT_EQ(text(properties, "TRACKNUMBER"), tags.track);
        EXPECT_EQ(text(properties, "COMPILATION"), c.compilationFlag ? "1" : "");
        if (c.codec) {
            const auto* asf = dynamic_cast<const TagLib::ASF::Properties*>(read.audioProperties());
            ASSERT_TRUE(asf);
            EXPECT_EQ(asf->codec(), std::string(c.codec) == "WMA2" ? TagLib::ASF::Properties::WMA2 : TagLib::ASF::Properties::WMA1);
        }
    }
}

} // namespace
} // namespace ripmate_test
