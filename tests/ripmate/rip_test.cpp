// Rips through the hosted control from image drives: the files, their tags and lengths as TagLib
// reads them and as the media engine plays them, the events in their order, stops, closes and
// every error a rip can end in.
#include "platform/media/player.h"
#include "tests/ripmate/hosted_ripmate.h"
#include "tests/support/file_size_limit.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <optional>
#include <dlfcn.h>
#include <sys/file.h>
#include <thread>
#include <taglib/asffile.h>
#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace ripmate_test {
namespace {

using Rip = HostedRipmate;

// Field defaults carry accents, an en dash, a check mark, '&' and '/', so each tag must survive
// the writer and TagLib's reader unchanged; writing Tags{{}, {}, {}, {}, {}, {}, {}} empties all
// seven fields.
struct Tags {
    QString album = QStringLiteral("Ålbum – ünïcode");
    QString artist = QStringLiteral("Ärtist & Co");
    QString compilation;
    QString genre = QStringLiteral("Rock/Pop");
    QString year = QStringLiteral("1999");
    QString title = QStringLiteral("Tïtle ✓");
    QString track = QStringLiteral("01");
};

// Passes every field to its own setter, the empty compilation included, so a value left over from
// an earlier case is overwritten.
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
    // An absent key and an empty value both give an empty string, so an expected "" means the file
    // has no such property; multiple values are joined by TagLib's StringList::toString and taken
    // as UTF-8.
    return properties.contains(key) ? QString::fromStdString(properties[key].toString().to8Bit(true)) : QString();
}

// Progress from 0 up to 100, each value once and rising, then the one ending.
void expectProgressThen(const QStringList& events, const QString& ending)
{
    // At least "Progress 0", "Progress 100" and the ending are needed before the positions below
    // can be indexed.
    ASSERT_GE(events.size(), 3) << events.join(", ").toStdString();
    EXPECT_EQ(events.back(), ending);
    EXPECT_EQ(events.front(), "Progress 0");
    EXPECT_EQ(events.at(events.size() - 2), "Progress 100");
    int last = -1;
    // Every event but the last must be a progress event and strictly above the one before; last
    // starts at -1 so "Progress 0" passes, while "Progress 0, Progress 50, Progress 50, Progress
    // 100" fails on the repeated 50.
    for (const QString& event : events.mid(0, events.size() - 1)) {
        ASSERT_TRUE(event.startsWith("Progress ")) << event.toStdString();
        // "Progress " is nine characters, so this takes the number that follows it.
        const int percent = event.mid(9).toInt();
        EXPECT_GT(percent, last) << events.join(", ").toStdString();
        last = percent;
    }
}

TEST_F(Rip, TrackOneToMp3AndWmaWithExactTagsAndLength)
{
    // One rip of track 1 per case, starting from setUpRip's constant-rate MP3 settings, which the
    // case's settings function then changes.
    struct Case {
        const char* name;
        std::function<void(ICRipmate&)> settings;
        const char* extension;
        int kbps;                // the file's bit rate, 0: not checked
        const char* compilation; // the compilation text passed
        bool compilationFlag;
        std::optional<TagLib::ASF::Properties::Codec> codec;
    };
    const std::vector<Case> cases{
        {"MP3 at a constant bit rate, not a compilation", [](ICRipmate&) {}, ".mp3", 128, "", false, {}},
        {"MP3 at a variable bit rate, a compilation",
         [](ICRipmate& c) {
             c.MP3VBR(true);
             c.MP3VBRQuality(2);
             c.MP3VBRMaxBitrate(256);
         },
         ".mp3", 0, "[Compilation]", true, {}},
        {"WMA 2 at 128 kbit/s, which has no compilation flag",
         [](ICRipmate& c) {
             c.OutputFormat(FormatWma);
             c.WMACodecIndex(1);
             c.WMAFormatIndex(4);
         },
         ".wma", 128, "[Compilation]", false, TagLib::ASF::Properties::WMA2},
        {"WMA 1 at 64 kbit/s",
         [](ICRipmate& c) {
             c.OutputFormat(FormatWma);
             c.WMACodecIndex(0);
             c.WMAFormatIndex(2);
         },
         ".wma", 64, "", false, TagLib::ASF::Properties::WMA1},
    };
    // ToneDisc on drive D; track 1 is 2 s long, which the length check below relies on.
    insert("disc");
    Tags tags;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder so outputEntries sees only that case's file;
        // outputFolder recreates the folder with mkpath.
        QDir(outputFolder()).removeRecursively();
        const QString file = outputFolder() + "/01.  " + tags.title + c.extension;
        // A file already holding this name, together with ReplaceOutput(true), checks that the rip
        // overwrites it.
        writeFile(file, "an earlier rip, replaced");
        setUpRip(1, file);
        control->ReplaceOutput(true);
        tags.compilation = c.compilation;
        setTags(*control, tags);
        // Applied after setUpRip and setTags so the case's format and MP3 options override
        // setUpRip's defaults.
        c.settings(*control);
        rip();
        expectProgressThen(events, "TrackDone");
        // A single entry shows the track file took the name and no hidden part file was left
        // beside it.
        EXPECT_EQ(outputEntries(), QStringList({QFileInfo(file).fileName()}));

        const TagLib::FileRef read(QFile::encodeName(file).constData());
        ASSERT_FALSE(read.isNull());
        ASSERT_TRUE(read.audioProperties());
        // Track 1 of ToneDisc lasts 2 s, so 2000 ms, within 60 ms.
        EXPECT_NEAR(read.audioProperties()->lengthInMilliseconds(), 2000, 60);
        // Counted over the whole file, tags included.
        if (c.kbps) {
            // Allows 5 %, e.g. 128 ± 6 kbit/s or 64 ± 3.
            EXPECT_NEAR(read.audioProperties()->bitrate(), c.kbps, c.kbps / 20);
        }
        const TagLib::PropertyMap properties = read.file()->properties();
        EXPECT_EQ(text(properties, "ALBUM"), tags.album);
        EXPECT_EQ(text(properties, "ARTIST"), tags.artist);
        EXPECT_EQ(text(properties, "GENRE"), tags.genre);
        EXPECT_EQ(text(properties, "DATE"), tags.year);
        EXPECT_EQ(text(properties, "TITLE"), tags.title);
        EXPECT_EQ(text(properties, "TRACKNUMBER"), tags.track);
        // The WMA 2 case passes "[Compilation]" yet expects no COMPILATION property, while the
        // variable MP3 case expects "1".
        EXPECT_EQ(text(properties, "COMPILATION"), c.compilationFlag ? "1" : "");
        if (c.codec) {
            // Only an ASF file gives these properties, so a failed cast means the output is not
            // WMA at all.
            const auto* asf = dynamic_cast<const TagLib::ASF::Properties*>(read.audioProperties());
            ASSERT_TRUE(asf);
            EXPECT_EQ(asf->codec(), *c.codec);
        }
    }
}

TEST_F(Rip, VariableBitRateIgnoresTheConstantRateAndKeepsUnderItsMaximum)
{
    insert("disc");
    // Each variable-rate rip uses quality 0 with the given constant and maximum rates, and must
    // end in TrackDone alone.
    const auto ripVariable = [this](const QString& name, int32_t constant, int32_t maximum) {
        const QString file = outputFolder() + "/" + name + ".mp3";
        setUpRip(1, file);
        control->MP3VBR(true);
        control->MP3VBRQuality(0);
        control->MP3Bitrate(constant);
        control->MP3VBRMaxBitrate(maximum);
        rip();
        EXPECT_EQ(endings(), QStringList({"TrackDone"}));
        return file;
    };
    const QString low = ripVariable("low", 32, 320);
    const QString high = ripVariable("high", 320, 320);
    // Constant rates of 32 and 320 give byte-identical files, which shows the constant rate has no
    // effect once MP3VBR is on.
    EXPECT_EQ(readFile(low), readFile(high));

    // A 64 kbit/s cap on the same quality must hold the average near 64 and give a smaller file
    // than the uncapped rip.
    const QString capped = ripVariable("capped", 320, 64);
    TagLib::MPEG::File read(QFile::encodeName(capped).constData());
    ASSERT_TRUE(read.audioProperties());
    EXPECT_TRUE(read.audioProperties()->xingHeader()) << "no LAME header frame";
    // Counted over the whole file, LAME's header frame included.
    EXPECT_LE(read.audioProperties()->bitrate(), 64 + 2);
    EXPECT_LT(QFileInfo(capped).size(), QFileInfo(high).size());
}

TEST_F(Rip, RippedFilesPlayInTheMediaEngine)
{
    insert("disc");
    struct Case {
        const char* file;
        int32_t format;
        bool variable;
    };
    const std::vector<Case> cases{{"cbr.mp3", FormatMp3, false}, {"vbr.mp3", FormatMp3, true}, {"01.wma", FormatWma, false}};
    for (const Case& c : cases) {
        const QString file = outputFolder() + "/" + c.file;
        setUpRip(1, file);
        control->OutputFormat(c.format);
        control->MP3VBR(c.variable);
        // The WMA indexes are set for every case but take effect only in the WMA one.
        control->WMACodecIndex(1);
        control->WMAFormatIndex(4);
        rip();
        ASSERT_EQ(endings(), QStringList({"TrackDone"}));

        media::Player player;
        player.setURL(file);
        // Playing means the engine knows a duration and the position has passed 0.2 s.
        const auto playing = [&] { return player.currentMedia().duration() > 0 && player.controls().currentPosition() > 0.2; };
        EXPECT_TRUE(waitFor(playing, 5000)) << c.file << " does not play";
        // Track 1 is 2 s, so the engine must report 2.0 s within 0.1 s.
        EXPECT_NEAR(player.currentMedia().duration(), 2.0, 0.1) << c.file;
        player.controls().stop();
    }
}

TEST_F(Rip, TheHostStartsTheNextTrackFromInsideTrackDone)
{
    insert("disc");
    const QString first = outputFolder() + "/01.mp3";
    const QString second = outputFolder() + "/02.mp3";
    setUpRip(1, first);
    host = [&](const QString& event) {
        // After the second rip its file exists, so its own TrackDone starts nothing and the chain
        // stops at two tracks.
        if (event == "TrackDone" && !QFileInfo::exists(second)) {
            control->TrackToRip(2);
            control->OutputFile(second);
            control->StartRip();
        }
    };
    control->StartRip();
    // The second rip begins inside the first one's TrackDone, so both endings have to arrive from
    // the one StartRip made here.
    ASSERT_TRUE(waitFor([this] { return endings().size() == 2; }, 20000)) << events.join(", ").toStdString();
    // A further 50 ms lets any stray third ending arrive before the list is compared.
    runEventLoopFor(50);
    EXPECT_EQ(endings(), QStringList({"TrackDone", "TrackDone"}));
    EXPECT_EQ(events.count("Progress 100"), 2);
    const TagLib::FileRef read(QFile::encodeName(second).constData());
    ASSERT_FALSE(read.isNull());
    // Track 2 of ToneDisc is 1 s long, which shows the second rip used the track set inside the
    // handler.
    EXPECT_NEAR(read.audioProperties()->lengthInMilliseconds(), 1000, 60);
}

TEST_F(Rip, OneRipAtATimeAndNothingFromAStopWhileIdle)
{
    insert("disc");
    setUpRip(1, outputFolder() + "/01.mp3");
    // A stop while nothing runs must raise no event, and the second StartRip, made while the first
    // rip runs, must not start another.
    control->StopRip();
    control->StartRip();
    control->StartRip();
    // Nothing is raised synchronously by StartRip, even when it is called twice.
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(waitFor([this] { return ended(); }, 20000));
    // Waiting 100 ms more lets a second TrackDone from a duplicate rip show up before the endings
    // are compared.
    runEventLoopFor(100);
    EXPECT_EQ(endings(), QStringList({"TrackDone"}));

    events.clear();
    // The rip has ended, so this stop is again an idle one and must stay silent.
    control->StopRip();
    runEventLoopFor(50);
    EXPECT_TRUE(events.isEmpty());
}

// A long first track, so that the rip is still running when the host acts on its first event.
const DiscImageSpec LongDisc{{30 * FramesPerSecond, FramesPerSecond}};

TEST_F(Rip, AStopLeavesNoFileAndKeepsAnEarlierOneOfThatName)
{
    insert("long", LongDisc);
    const QString file = outputFolder() + "/01.  Song.mp3";
    writeFile(file, "an earlier rip");
    setUpRip(1, file);
    // The stop comes from inside the first progress event, while the 30 s track is still far from
    // done.
    host = [this](const QString& event) {
        if (event == "Progress 0")
            control->StopRip();
    };
    rip();
    EXPECT_EQ(endings(), QStringList({"RipStopped"}));
    // The earlier file's content is untouched, and the folder holds nothing else, so no part file
    // survives the stop.
    EXPECT_EQ(readFile(file), "an earlier rip");
    EXPECT_EQ(outputEntries(), QStringList({"01.  Song.mp3"}));
}

// A disk that fills up under the rip, while the track is encoded or while its tags are written (a
// limit between the untagged and the tagged size, both learnt from rips without one), is told of
// the track's own file with the system's reason; the hidden file it was written under goes.
TEST_F(Rip, AFullDiskIsToldOfTheTracksFileAndLeavesNoPartFile)
{
    insert("disc");
    const QString file = outputFolder() + "/01.  Track 1.mp3";
    for (const int32_t format : {FormatMp3, FormatWma}) {
        SCOPED_TRACE(format);
        const auto ripWith = [&](const Tags& tags) {
            setUpRip(1, file);
            control->OutputFormat(format);
            control->WMACodecIndex(1);
            control->WMAFormatIndex(4);
            setTags(*control, tags);
            rip();
        };
        const auto sizeWith = [&](const Tags& tags) {
            ripWith(tags);
            EXPECT_EQ(endings(), QStringList({"TrackDone"}));
            const qint64 size = QFileInfo(file).size();
            QFile::remove(file);
            return size;
        };
        // The same rip untagged and tagged gives the two sizes the limits are placed between.
        const qint64 untagged = sizeWith(Tags{{}, {}, {}, {}, {}, {}, {}});
        const qint64 tagged = sizeWith(Tags{});
        // A gap above 16 bytes makes the midpoint lie clearly above the untagged size and below
        // the tagged one.
        ASSERT_LT(untagged + 16, tagged);
        // 8 KiB cuts the encoding short; the midpoint, e.g. (32000 + 33000) / 2 = 32500, lets the
        // audio fit but fails while the tags are written.
        for (const qint64 limit : {qint64(8 * 1024), (untagged + tagged) / 2}) {
            SCOPED_TRACE(limit);
            {
                // The limit holds only inside this block, so the removal and the next rip run
                // without it.
                FileSizeLimit full{rlim_t(limit)};
                ripWith(Tags{});
            }
            // Error 75 names the track's own file, not the hidden one it was written under,
            // followed by the system's text.
            EXPECT_EQ(endings(), QStringList({"RipError 75 Cannot write " + file + ": File too large"}));
            EXPECT_EQ(outputEntries(), QStringList());
            QFile::remove(file);
        }
    }
}

// Unless told to replace it, a track never takes the name of a file that is there when it is
// complete, however late that file appeared: the rip ends in OutputExists and the file stays.
TEST_F(Rip, ATrackKeepsAFileOfItsNameUnlessToldToReplaceIt)
{
    insert("long", LongDisc);
    const QString file = outputFolder() + "/01.  Song.mp3";
    setUpRip(1, file);
    // Another program writes the file while the track is being encoded.
    host = [&](const QString& event) {
        // The file appears after the rip started, so only a check made when the track completes
        // can find it.
        if (event == "Progress 0")
            writeFile(file, "written during the rip");
    };
    // The long track, with a file written mid-rip, is given 60 s instead of the default 20.
    rip(60000);
    EXPECT_EQ(endings(), QStringList({"RipError 58 " + file + " already exists"}));
    EXPECT_EQ(readFile(file), "written during the rip");
    EXPECT_EQ(outputEntries(), QStringList({"01.  Song.mp3"}));

    // Told to, the same rip replaces it.
    events.clear();
    // Without clearing the handler, the second rip's first progress would write the file again.
    host = nullptr;
    control->ReplaceOutput(true);
    rip(60000);
    EXPECT_EQ(endings(), QStringList({"TrackDone"}));
    EXPECT_NE(readFile(file), "written during the rip");
    EXPECT_EQ(outputEntries(), QStringList({"01.  Song.mp3"}));
}

// A rip killed outright (SIGKILL, a power cut) leaves its hidden part file behind; the next rip
// into the folder takes away such leftovers, and only the control's own, abandoned ones.
TEST_F(Rip, TheNextRipIntoTheFolderRemovesPartFilesLeftByAKilledOne)
{
    insert("disc");
    const QString folder = outputFolder();
    // Leftovers are named ".ripmate-", sixteen hex digits, ".part"; each name in others differs in
    // one part and must stay.
    const QStringList leftovers{".ripmate-0123456789abcdef.part", ".ripmate-fedcba9876543210.part"};
    const QStringList others{".ripmate-0123456789abcdef.part.keep", ".ripmate-notes.part", ".ripmate-0123.part",
                             "ripmate-0123456789abcdef.part", ".ripmate-0123456789abcdef.part\n", "song.part"};
    for (const QString& name : leftovers + others)
        writeFile(folder + "/" + name, "left over");
    // Another rip, still running, holds its part file.
    const QString live = writeFile(folder + "/.ripmate-00000000000000aa.part", "being written");
    // An exclusive non-blocking flock stands for a rip still running; that part file must survive
    // the cleanup.
    QFile held(live);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    setUpRip(2, folder + "/02.mp3");
    rip();
    EXPECT_EQ(endings(), QStringList({"TrackDone"}));
    // Expected: every non-matching name, the locked part file and the new track, sorted like the
    // found list.
    QStringList expected = others + QStringList{".ripmate-00000000000000aa.part", "02.mp3"};
    expected.sort();
    QStringList found = outputEntries();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST_F(Rip, AStopAfterTheFileIsCompleteStillEndsInRipStopped)
{
    insert("disc");
    const QString file = outputFolder() + "/01.mp3";
    setUpRip(1, file);
    control->StartRip();
    // The rip finishes while the UI thread turns no events.
    for (int waited = 0; waited < 20000 && !QFileInfo::exists(file); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(QFileInfo::exists(file));
    // The file is already complete, yet a stop made before its events are delivered must end the
    // rip in RipStopped.
    control->StopRip();
    ASSERT_TRUE(waitFor([this] { return ended(); }, 5000));
    EXPECT_EQ(endings(), QStringList({"RipStopped"}));
    // The finished file stays, although the rip is reported as stopped.
    EXPECT_EQ(outputEntries(), QStringList({"01.mp3"}));
}

TEST_F(Rip, OpeningTheTrayStopsTheRipFirst)
{
    insert("long", LongDisc);
    // Drive 0 is selected so that OpenTray, DiscReady and CloseTray have a device.
    selectFirstDrive();
    setUpRip(1, outputFolder() + "/01.mp3");
    host = [this](const QString& event) {
        if (event == "Progress 0")
            control->OpenTray();
    };
    rip();
    EXPECT_EQ(endings(), QStringList({"RipStopped"}));
    EXPECT_TRUE(outputEntries().isEmpty());
    // With the tray open DiscReady throws instead of answering; closing it makes the disc ready
    // again.
    EXPECT_THROW(control->DiscReady(), RipControlError);
    control->CloseTray();
    EXPECT_TRUE(control->DiscReady());
}

TEST_F(Rip, NothingArrivesAfterCloseRipperAndTheControlRipsAgain)
{
    insert("long", LongDisc);
    setUpRip(1, outputFolder() + "/01.mp3");
    host = [this](const QString& event) {
        // CloseRipper inside the first progress event must cut off every later event, the ending
        // included.
        if (event == "Progress 0")
            control->CloseRipper();
    };
    control->StartRip();
    ASSERT_TRUE(waitFor([this] { return !events.isEmpty(); }, 5000));
    runEventLoopFor(300);
    // Only the event that called CloseRipper is seen within 300 ms, and no file is left.
    EXPECT_EQ(events, QStringList({"Progress 0"}));
    EXPECT_TRUE(outputEntries().isEmpty());

    host = nullptr;
    // The same control, not a new one, must then rip track 2 to its end.
    setUpRip(2, outputFolder() + "/02.mp3");
    rip();
    EXPECT_EQ(endings(), QStringList({"TrackDone"}));
}

TEST_F(Rip, ReleasedDuringARipOrInsideItsLastEvent)
{
    using UnloadQuestion = int32_t (*)();
    // RTLD_NOLOAD only finds the library already loaded by the fixture; dlclose drops the extra
    // reference this call took.
    void* library = dlopen(RIPMATE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(library);
    const auto canUnload = reinterpret_cast<UnloadQuestion>(dlsym(library, "DllCanUnloadNow"));
    dlclose(library);
    ASSERT_TRUE(canUnload);

    insert("long", LongDisc);
    for (const char* releaseOn : {"Progress 0", "TrackDone"}) {
        SCOPED_TRACE(releaseOn);
        // The first pass resets control, so the second creates a fresh one and advises it again.
        if (!control)
            control = activex::createControl<ICRipmate>(RipmateProgId);
        ASSERT_TRUE(control);
        // While a control exists the library must refuse to unload.
        EXPECT_EQ(canUnload(), activex::S_FALSE);
        control->Advise(this);
        QDir(outputFolder()).removeRecursively();
        // The release at "Progress 0" uses the 30 s track so the rip is mid-way; the one at
        // TrackDone uses the 1 s track 2.
        const bool longTrack = QByteArray(releaseOn) == "Progress 0";
        setUpRip(longTrack ? 1 : 2, outputFolder() + "/track.mp3");
        events.clear();
        host = [this, releaseOn](const QString& event) {
            if (event == releaseOn)
                control.reset();
        };
        control->StartRip();
        ASSERT_TRUE(waitFor([this] { return !control; }, 20000));
        runEventLoopFor(300);
        // The release event is the last recorded, so nothing arrives from a control the host has
        // let go.
        EXPECT_EQ(events.back(), releaseOn) << "nothing after the release";
        EXPECT_EQ(canUnload(), activex::S_OK) << "the control is gone";
        // A rip released mid-way leaves nothing, while one released inside TrackDone keeps its
        // completed file.
        EXPECT_EQ(outputEntries(), longTrack ? QStringList() : QStringList({"track.mp3"}));
    }
}

TEST_F(Rip, EveryFailureEndsInRipErrorWithItsNumberAndLeavesNoFile)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int32_t number;
    };
    // Captured by reference in the cases and filled by insert below, before any case runs.
    QString cue;
    const std::vector<Case> cases{
        {"no such folder", [&] { control->OutputFile(outputFolder() + "/missing/01.mp3"); }, CannotWriteOutput},
        {"the folder is a file",
         [&] {
             writeFile(outputFolder() + "/plain", "a file");
             control->OutputFile(outputFolder() + "/plain/01.mp3");
         },
         CannotWriteOutput},
        {"no output file", [&] { control->OutputFile(""); }, BadArgument},
        {"the tray open",
         [&] {
             selectFirstDrive();
             control->OpenTray();
         },
         NoDisc},
        {"the image gone", [&] { QFile::remove(cue); }, NoDisc},
        {"a data track", [&] { control->TrackToRip(3); }, NotAudioTrack},
        {"no such track", [&] { control->TrackToRip(4); }, BadArgument},
        {"no such drive", [&] { control->DeviceIndex(1); }, BadArgument},
        {"no such format", [&] { control->OutputFormat(4); }, BadArgument},
        {"no MP3 bit rate", [&] { control->MP3Bitrate(100); }, BadArgument},
        {"no such WMA codec",
         [&] {
             control->OutputFormat(FormatWma);
             control->WMACodecIndex(2);
         },
         BadArgument},
        {"no such WMA format",
         [&] {
             control->OutputFormat(FormatWma);
             control->WMAFormatIndex(9);
         },
         BadArgument},
        {"a .bin cut short inside the track",
         [&] {
             QFile bin(cue.chopped(4) + ".bin");
             // The .bin is cut to 1 s of frames, inside track 1's 2 s, so reading fails partway
             // through the track.
             ASSERT_TRUE(bin.resize(qint64(FramesPerSecond) * BytesPerFrame));
         },
         DriveUnreadable},
    };
    cue = insert("disc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(outputFolder()).removeRecursively();
        // Undoes the open tray of an earlier case; the image is remade to undo a removed cue or a
        // cut .bin.
        control->CloseTray();
        makeDiscImage(QFileInfo(cue).path(), "disc", ToneDisc);
        setUpRip(1, outputFolder() + "/01.mp3");
        // Valid WMA settings, so the WMA cases fail only on the index they set wrongly.
        control->WMACodecIndex(1);
        control->WMAFormatIndex(4);
        c.arrange();
        rip();
        const QStringList ending = endings();
        ASSERT_EQ(ending.size(), 1);
        EXPECT_TRUE(ending.front().startsWith(QStringLiteral("RipError %1 ").arg(c.number)))
            << ending.front().toStdString();
        EXPECT_EQ(outputEntries().filter(QRegularExpression("^(?!plain$)")), QStringList());
    }
    // The last case, the cut .bin, is also checked in full: number 52 and its text.
    EXPECT_EQ(endings(), QStringList({"RipError 52 The disc in the drive cannot be read"}));
}

} // namespace
} // namespace ripmate_test
