/*
 * Checks reading and writing of INI-style settings files through the profile module, against real
 * files in a temporary folder. readString finds a key by section and name without regard to case
 * or surrounding blanks, and reads missing or unusable files as empty. writeString rewrites the
 * whole file, and returns false when it refuses the text or the rewrite fails. problem tells why a
 * file cannot be used, or gives nullopt when it can. Helpers write, read and fingerprint files,
 * refuse locks, or keep a file unreadable while the calls run.
 */
#include "platform/profile/profile.h"
#include "tests/support/hostile_files.h"
#include "tests/support/qt_printers.h"
#include "tests/support/refused_locks.h"
#include "tests/support/temp_environment.h"

#include <QDateTime>
#include <QDir>
#include <QStringEncoder>
#include <functional>

#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {

// Each test gets its own temporary root, and ini is the settings file path inside it.
struct ProfileTest : ::testing::Test {
    TempEnvironment env;
    QString ini = env.root() + "/settings.ini";
    // Everything in the root is listed, hidden and system entries included, so a temporary or lock
    // file left beside settings.ini would show.
    QStringList entries() const
    {
        return QDir(env.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};

TEST_F(ProfileTest, ReadsKeysWithoutRegardToCaseAndBlanks)
{
    // Section and key match regardless of case, and leading and trailing blanks around key and
    // value are dropped. A key from another section is not found, and a missing section or file
    // reads as empty.
    writeFile(ini, "; comment\n[display]\n  thumbnail size = 2600 \nother=x\n[Program]\nFirst Run=False\n");
    EXPECT_EQ(profile::readString(ini, "Display", "Thumbnail Size"), "2600");
    EXPECT_EQ(profile::readString(ini, "PROGRAM", "first run"), "False");
    EXPECT_EQ(profile::readString(ini, "Program", "Thumbnail Size"), "");
    EXPECT_EQ(profile::readString(ini, "Missing", "other"), "");
    EXPECT_EQ(profile::readString(env.root() + "/none.ini", "Display", "other"), "");
}

TEST_F(ProfileTest, LongValuesComeBackCutTo254Characters)
{
    // All 300 characters are written, yet reading returns only the first 254.
    const QString longValue(300, QChar('v'));
    ASSERT_TRUE(profile::writeString(ini, "Display", "Wallpaper", longValue));
    EXPECT_EQ(profile::readString(ini, "Display", "Wallpaper"), longValue.left(254));
}

TEST_F(ProfileTest, WriteCreatesSectionAndKeyAndKeepsOtherLines)
{
    // CRLF endings and the comment are kept. An existing key is rewritten in place with the
    // spelling from the call, a new key goes after the last entry of its section and before the
    // blank line, and a new section is appended at the end.
    writeFile(ini, "; keep me\r\n[Display]\r\nFontName=Arial\r\n\r\n[Program]\r\nNested=True\r\n");
    ASSERT_TRUE(profile::writeString(ini, "display", "FONTNAME", "DejaVu Sans"));
    ASSERT_TRUE(profile::writeString(ini, "Display", "FontSize", "8.25"));
    ASSERT_TRUE(profile::writeString(ini, "Genres", "Show Genres", "True"));
    EXPECT_EQ(readFile(ini),
              "; keep me\r\n[Display]\r\nFONTNAME=DejaVu Sans\r\nFontSize=8.25\r\n\r\n[Program]\r\nNested=True\r\n"
              "[Genres]\r\nShow Genres=True\r\n");
}

TEST_F(ProfileTest, ValuesWithSurroundingBlanksOrQuotesReadBackTheSame)
{
    // Values with surrounding blanks, quotes, an apostrophe, an equals sign or non-ASCII letters
    // come back unchanged, even though the reader trims blanks around other values.
    for (const char* value : {"  a b  ", "\"quoted\"", "O'Brien", "x=y", "Grüße"}) {
        ASSERT_TRUE(profile::writeString(ini, "S", "k", value));
        EXPECT_EQ(profile::readString(ini, "S", "k"), value);
    }
}

TEST_F(ProfileTest, UnstorableTextAndBrokenNamesAreRefusedAndWriteNothing)
{
    // Each case is refused: line breaks that would add lines, control characters, NUL, a lone
    // surrogate, text decoded from non-UTF-8 bytes, and names holding brackets, an equals sign, a
    // leading semicolon or tab, surrounding blanks, or nothing.
    writeFile(ini, "[Program]\nFirst Run=False\n");
    const QByteArray before = readFile(ini);
    struct Case {
        QString section, key, value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Program", "Path to Music", "/x\n[Program]\nFirst Run=True"},
             {"Program", "Path to Music", "/x\rFirst Run=True"},
             // What Qt makes of a folder name that is not UTF-8, and other text the reader passes over.
             {"Program", "Path to Music", QFile::decodeName("/music/Musique d'\xe9t\xe9")},
             {"Program", "Path to Music", "/x\x01y"},
             {"Program", "Path to Music", QString("/x") + QChar(0) + "y"},
             {"Program", "Path to Music", QString("/x") + QChar(0xD800)},
             {"Program", "Wall\x1bpaper", "v"},
             {QString("Pro") + QChar::ReplacementCharacter + "gram", "k", "v"},
             {"Program", "k\ney", "v"},
             {"Pro]gram", "k", "v"},
             {"Program", "a=b", "v"},
             {"Program", "[k", "v"},
             {"Program", ";k", "v"},
             {"Program", "", "v"},
             {"Program", " First Run", "v"},
             {"Program", "First Run ", "v"},
             {"Program", "\tk", "v"},
             {" Program", "k", "v"},
             {"Program ", "k", "v"},
         }) {
        // Twice: a name that cannot be read back would otherwise add a line at every write.
        EXPECT_FALSE(profile::writeString(ini, c.section, c.key, c.value)) << c.key.toStdString();
        EXPECT_FALSE(profile::writeString(ini, c.section, c.key, c.value)) << c.key.toStdString();
    }
    // After all the refusals the file is byte for byte as before and still has no problem.
    EXPECT_EQ(readFile(ini), before);
    EXPECT_EQ(profile::problem(ini), std::nullopt);
    // A tab inside a value is accepted and read back, unlike the control characters above.
    ASSERT_TRUE(profile::writeString(ini, "Program", "Path to Music", "a\tb")) << "a tab is text";
    EXPECT_EQ(profile::readString(ini, "Program", "Path to Music"), "a\tb");
}

// One damaged line (a control character, a replacement character, binary bytes) costs only its
// own key: the others read and can be written, and the damaged line is kept as it was.
TEST_F(ProfileTest, ADamagedLineCostsNoOtherKey)
{
    // Each damaged line sits between a good key and a later key of the same section, which is
    // followed by another section.
    const QByteArray head = "[Program]\nFirst Run=False\n";
    const QByteArray tail = "\nNested=True\n[Display]\nFontName=Gr\xc3\xbc\xc3\x9f\n";
    for (const QByteArray& damaged : {
             // What the program itself once stored for a music folder named in Latin-1.
             QByteArray("Path to Music=/music/Musique d'\xef\xbf\xbdt\xef\xbf\xbd/Brisela/Music"),
             QByteArray("Path to Music=/music/\x01"),
             QByteArray("Path\x1b to Music=/music"),
             QByteArray("PNG\r\x1a\0\0\0\rIHDR", 13),
         }) {
        // The trace shows hex because the damaged bytes are not printable.
        SCOPED_TRACE(damaged.toHex().toStdString());
        writeFile(ini, head + damaged + tail);
        EXPECT_EQ(profile::problem(ini), std::nullopt);
        EXPECT_EQ(profile::readString(ini, "Program", "First Run"), "False");
        EXPECT_EQ(profile::readString(ini, "Program", "Nested"), "True");
        EXPECT_EQ(profile::readString(ini, "Display", "FontName"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"));
        // Only the damaged line's key reads empty, and the file as a whole reports no problem.
        EXPECT_EQ(profile::readString(ini, "Program", "Path to Music"), "");

        // Rewriting Nested leaves the damaged line byte for byte as it was.
        ASSERT_TRUE(profile::writeString(ini, "Program", "Nested", "False"));
        EXPECT_EQ(readFile(ini), head + damaged + "\nNested=False\n[Display]\nFontName=Gr\xc3\xbc\xc3\x9f\n");
        EXPECT_EQ(profile::readString(ini, "Display", "FontName"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"));
        // Writing Path to Music then stores a value that reads back, and First Run is kept.
        ASSERT_TRUE(profile::writeString(ini, "Program", "Path to Music", "/music/ok"));
        EXPECT_EQ(profile::readString(ini, "Program", "Path to Music"), "/music/ok");
        EXPECT_EQ(profile::readString(ini, "Program", "First Run"), "False");
    }
    // A line in Latin-1 is no damage: it reads in Latin-1, and the UTF-8 of the others stays.
    writeFile(ini, head + "Path to Music=/music/Musique d'\xe9t\xe9" + tail);
    // The Latin-1 line reads as the same letters, while FontName's UTF-8 on another line still
    // reads as UTF-8, so each line's encoding is judged on its own.
    EXPECT_EQ(profile::readString(ini, "Program", "Path to Music"), QString::fromUtf8("/music/Musique d'\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(profile::readString(ini, "Display", "FontName"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"));
}

TEST_F(ProfileTest, MissingFolderFailsWithoutCreatingIt)
{
    // Writing into a folder that does not exist fails and does not create the folder.
    const QString inMissing = env.root() + "/nope/settings.ini";
    EXPECT_FALSE(profile::writeString(inMissing, "S", "k", "v"));
    EXPECT_FALSE(QFile::exists(env.root() + "/nope"));
}

TEST_F(ProfileTest, FailedWriteKeepsTheOldFile)
{
    // A file-size limit makes the rewrite fail part-way, as a full disk would (and it binds root too).
    const QString file = writeFile(ini, "[S]\nk=old\n");
    // The entries are taken first so that a temporary file left by the failed rewrite would show.
    const QStringList before = entries();
    // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // 64 bytes hold the old file but not the 1000-character value, so the rewrite fails part-way.
    tight.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = profile::writeString(file, "S", "k", QString(1000, QChar('x')));
    // The limit is restored before any expectation, so it cannot cut the test's own output.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(file), "[S]\nk=old\n");
    EXPECT_EQ(entries(), before) << "the failed save took its hidden file away";
}

// Where the file system refuses locks, a save goes on without its lock and leaves nothing beside
// the file, however often it runs.
TEST_F(ProfileTest, ASaveWhereLocksAreRefusedGoesOnAndLeavesNothingBehind)
{
    writeFile(ini, "[S]\nk=old\n");
    const QStringList before = entries();
    // RefusedLocks makes locking fail while it lives; both writes still succeed, and the second
    // value is the one kept.
    RefusedLocks refused;
    for (const char* value : {"one", "two"})
        ASSERT_TRUE(profile::writeString(ini, "S", "k", value));
    EXPECT_EQ(readFile(ini), "[S]\nk=two\n");
    // Neither save leaves anything beside the file.
    EXPECT_EQ(entries(), before);
}

// The rewrite replaces the file the name leads to, with the file's own permissions.
TEST_F(ProfileTest, ARewriteKeepsTheFilesPermissionsAndALinkStaysALink)
{
    // The real file lives in a subfolder, and ini is a symbolic link to it.
    const QString kept = writeFile(env.root() + "/kept/settings.ini", "[S]\nk=old\n");
    ASSERT_TRUE(QFile::link(kept, ini));
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(profile::writeString(ini, "S", "k", "new"));
    // After the rewrite ini is still a link to kept, and kept holds the new content.
    EXPECT_EQ(QFileInfo(ini).symLinkTarget(), kept);
    EXPECT_EQ(readFile(kept), "[S]\nk=new\n");
    // The owner's read and write stay. The User flags are Qt's view of the running user, who owns
    // the file here, so they appear as well.
    EXPECT_EQ(QFile::permissions(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(ProfileTest, GarbageFilesReadAsEmptyAndCanBeWritten)
{
    // An empty file, binary bytes, and lines with no key, only brackets or no equals sign all read
    // k as empty and accept a write.
    for (const QByteArray& garbage : {QByteArray(), QByteArray("\xff\xfe\x00\x01 binary", 12),
                                     QByteArray("=novalue\n[[[\n]]]\nkey without equals\n")}) {
        writeFile(ini, garbage);
        EXPECT_EQ(profile::readString(ini, "S", "k"), "");
        EXPECT_TRUE(profile::writeString(ini, "S", "k", "v"));
        EXPECT_EQ(profile::readString(ini, "S", "k"), "v");
    }
}

TEST_F(ProfileTest, EncodingsAreReadAsWrittenAndRewrittenAsUtf8)
{
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
    // Builds a UTF-16 file: the given byte-order mark followed by the text encoded in that byte
    // order.
    const auto utf16 = [](const char* text, QStringConverter::Encoding encoding, const QByteArray& mark) {
        return mark + QStringEncoder(encoding)(QString::fromUtf8(text));
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    for (const Case& c : {
             // Every encoding reads k as the same word, with or without a mark, and for Latin-1
             // even without a final newline.
             Case{"UTF-8 with a BOM", "\xEF\xBB\xBF[S]\nk=Caf\xc3\xa9\n"},
             Case{"Latin-1", "[S]\nk=Caf\xe9\n"},
             Case{"Latin-1 ending in the accent", "[S]\nk=Caf\xe9"},
             Case{"UTF-16 little-endian", utf16("[S]\r\nk=Caf\xc3\xa9\r\n", QStringConverter::Utf16LE, "\xFF\xFE")},
             Case{"UTF-16 big-endian", utf16("[S]\r\nk=Caf\xc3\xa9\r\n", QStringConverter::Utf16BE, "\xFE\xFF")},
         }) {
        SCOPED_TRACE(c.what);
        writeFile(ini, c.bytes);
        EXPECT_EQ(profile::problem(ini), std::nullopt);
        EXPECT_EQ(profile::readString(ini, "S", "k"), cafe);
        // The next write keeps every letter: the file becomes UTF-8, not garbage.
        ASSERT_TRUE(profile::writeString(ini, "S", "other", "x"));
        EXPECT_EQ(profile::readString(ini, "S", "k"), cafe);
        // After a write the file holds k in UTF-8, whatever it held before.
        EXPECT_TRUE(readFile(ini).contains("k=Caf\xc3\xa9"));
    }
}

TEST_F(ProfileTest, FilesThatCannotBeReadReadAsEmptyAndAreNeverWritten)
{
    // fifo sits outside the cases so the FIFO case's hold can store its trap, and the loop can
    // check it and reset it.
    std::shared_ptr<FifoTrap> fifo;
    struct Case {
        const char* what;
        std::function<void()> change;                // what is at the file's place
        std::function<std::shared_ptr<void>()> hold; // a state held while it is read
        QString problem;
    };
    // Cases that need nothing held while reading return an empty pointer.
    const auto none = [] { return std::shared_ptr<void>(); };
    const std::vector<Case> cases{
        {"no permission", [&] { writeFile(ini, "[S]\nk=v\n"); }, [&] { return std::make_shared<UnreadableFile>(ini); },
         "reading it is not allowed"},
        {"a folder", [&] { QDir().mkpath(ini); }, none, "it is a folder, not a file"},
        {"a FIFO", [] {}, [&] { return fifo = std::make_shared<FifoTrap>(ini); }, "it is not an ordinary file"},
        {"binary garbage", [&] { writeFile(ini, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\nk=v\n", 21)); }, none,
         "it does not hold text"},
        {"UTF-16 that is none", [&] { writeFile(ini, QByteArray("\xFF\xFE[\0S\0]\0\0\xD8k\0", 12)); }, none,
         "it does not hold text"},
        {"UTF-16 cut in a letter", [&] { writeFile(ini, QByteArray("\xFF\xFE[\0S\0]\0\n", 9)); }, none,
         "it does not hold text"},
        {"too large", [&] { QFile(writeFile(ini, "[S]\nk=v\n")).resize(profile::maxFileSize + 1); }, none,
         "it is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing both a file and a folder clears whatever the previous case left at ini.
        QFile::remove(ini);
        QDir(ini).removeRecursively();
        c.change();
        // The fingerprint taken after the block must match this one, so neither the reads nor the
        // refused write changed what is there.
        const QByteArray before = fingerprint(ini);
        {
            // The held state lives only for the inner block, so it ends before the closing
            // fingerprint is taken.
            const std::shared_ptr<void> held = c.hold();
            EXPECT_EQ(profile::problem(ini), c.problem);
            EXPECT_EQ(profile::readString(ini, "S", "k"), "");
            EXPECT_FALSE(profile::writeString(ini, "S", "k", "new"));
            // The trap must not report being sprung by problem, readString or writeString; it is
            // reset inside the block so it is gone before the last fingerprint.
            EXPECT_FALSE(fifo && fifo->sprung());
            fifo.reset();
        }
        EXPECT_EQ(fingerprint(ini), before);
    }
}

// Reads see every change of the file, whether it was rewritten through a rename, edited in
// place with another size, or edited in place to the same size at once or later on.
TEST_F(ProfileTest, EveryChangeOfTheFileIsSeen)
{
    // Sets ini's modification time and leaves its contents alone.
    const auto setModified = [&](const QDateTime& when) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    writeFile(ini, "[S]\nk=1\n");
    EXPECT_EQ(profile::readString(ini, "S", "k"), "1");
    // This has the same size as before, so a reader that trusted size and time alone would return
    // the stale 1.
    writeFile(ini, "[S]\nk=2\n"); // the same size, within the same tick of the clock
    EXPECT_EQ(profile::readString(ini, "S", "k"), "2");

    // Moving only the time back changes nothing that is read.
    setModified(hourAgo);
    EXPECT_EQ(profile::readString(ini, "S", "k"), "2");
    writeFile(ini, "[S]\nk=3\n");
    // Same size with the time put back, and the 3 must still be seen.
    setModified(hourAgo); // its time put back as it was
    EXPECT_EQ(profile::readString(ini, "S", "k"), "3");
    // A different size with the old time is seen as well.
    writeFile(ini, "[S]\nk=four\n");
    setModified(hourAgo);
    EXPECT_EQ(profile::readString(ini, "S", "k"), "four");
    // A write through the module itself is seen, and once the file is removed the key reads as
    // empty.
    ASSERT_TRUE(profile::writeString(ini, "S", "k", "5"));
    EXPECT_EQ(profile::readString(ini, "S", "k"), "5");
    QFile::remove(ini);
    EXPECT_EQ(profile::readString(ini, "S", "k"), "");
}

} // namespace
