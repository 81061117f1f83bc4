// Collection files on disk (listing, reading, the exact bytes written, refused titles and names,
// a write that fails) and the list's row geometry and scroll bar.
#include "jukebox/lists/collection_files.h"
#include "jukebox/lists/collection_rows.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace rows = lists::collectionrows;

// A file that cannot be opened yields a marker text, so a missing file never matches expected
// empty content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Succeeds only if every byte went out, so each read case below starts from exactly its listed
// bytes.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct CollectionFiles : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(CollectionFiles, ListedByNameWithoutRegardToCaseEachKeepingItsOwnName)
{
    // Only names ending in ".ply", in any letter case, count, and a leading dot does not hide one;
    // "ply", "x.ply.bak", "notes.txt" and the folder made next are left out.
    for (const char* name : {"b.ply", "A.ply", "c.PLY", ".hidden.ply", "notes.txt", "ply", "x.ply.bak"})
        ASSERT_TRUE(writeBytes(path(name), "Album\r\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ply"));
    QStringList listed;
    for (const lists::CollectionFile& file : lists::listCollections(dir.path()))
        listed << file.fileName + "=" + file.title;
    // The title drops the extension and the order ignores case, so ".hidden" comes before "A", and
    // "c.PLY" comes after "b.ply".
    EXPECT_EQ(listed, (QStringList{".hidden.ply=.hidden", "A.ply=A", "b.ply=b", "c.PLY=c"}));
    EXPECT_TRUE(lists::listCollections(dir.filePath("missing")).empty());
}

TEST_F(CollectionFiles, EveryLineIsAnEntryAndEachIsWrittenWithCrLf)
{
    // Empty lines, duplicates and outer spaces are entries in their own right; the last album must
    // be written as UTF-8.
    const QStringList albums{"Alpha", "", "Rock 'n' Roll", "Alpha", "  spaced  ", "Ünïcödé — 夜"};
    ASSERT_TRUE(lists::writeCollection(path("Mix.ply"), albums));
    EXPECT_EQ(bytesOf(path("Mix.ply")),
              QByteArray("Alpha\r\n\r\nRock 'n' Roll\r\nAlpha\r\n  spaced  \r\n") + QString("Ünïcödé — 夜\r\n").toUtf8());
    EXPECT_EQ(lists::readCollection(path("Mix.ply")), albums);

    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList albums;
    };
    // Only the last line end is dropped, so "A\r\n\r\n" keeps a trailing empty entry; an empty
    // file gives no entries rather than one empty one, and bytes that are not valid UTF-8 are read
    // as Latin-1.
    const std::vector<Case> cases{
        {"LF only", "A\nB\n", {"A", "B"}},
        {"no final line end", "A\r\nB", {"A", "B"}},
        {"an empty line last", "A\r\n\r\n", {"A", ""}},
        {"empty file", "", {}},
        {"Latin-1 from an older system", "Caf\xe9\r\n", {"Café"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(path("read.ply"), c.bytes));
        EXPECT_EQ(lists::readCollection(path("read.ply")), c.albums);
    }
    // A missing file gives nullopt, kept apart from an empty collection, which writes zero bytes.
    EXPECT_EQ(lists::readCollection(path("gone.ply")), std::nullopt);
    ASSERT_TRUE(lists::writeCollection(path("Empty.ply"), {}));
    EXPECT_EQ(bytesOf(path("Empty.ply")), QByteArray());
}

TEST_F(CollectionFiles, TitlesThatCannotNameAFileAreRefused)
{
    EXPECT_EQ(lists::collectionFileName("Sunday Morning"), "Sunday Morning.ply");
    EXPECT_EQ(lists::collectionFileName("Rock 'n' Roll: 70's?"), "Rock 'n' Roll: 70's?.ply");
    EXPECT_EQ(lists::collectionFileName(".."), "...ply"); // a name inside the folder all the same
    // Either path separator, a control character or an empty title is refused; 252 characters plus
    // ".ply" make 256 bytes, one too many, while 251 make exactly 255.
    for (const QString& title : {QString(""), QString("../x"), QString("a/b"), QString("..\\..\\x"), QString("tab\there"),
                                 QString("line\nbreak"), QString(252, 'x')}) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(lists::collectionFileName(title), std::nullopt);
    }
    // The longest name the file systems hold is 255 bytes, extension included.
    EXPECT_EQ(lists::collectionFileName(QString(251, 'x')), QString(251, 'x') + ".ply");
}

TEST_F(CollectionFiles, AWriteThatFailsKeepsTheOldFile)
{
    ASSERT_TRUE(lists::writeCollection(path("Mix.ply"), {"Old"}));
    {
        // The limit lasts for this scope only; the new text is longer than the limit, so the write
        // fails, and the old file is checked once the limit is lifted.
        FileSizeLimit full(4);
        EXPECT_FALSE(lists::writeCollection(path("Mix.ply"), {"A longer list", "of albums"}));
    }
    EXPECT_EQ(bytesOf(path("Mix.ply")), "Old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Mix.ply"}); // no temporary left
    // A collection write does not make a missing folder.
    EXPECT_FALSE(lists::writeCollection(path("no folder/Mix.ply"), {"A"}));
}

TEST_F(CollectionFiles, ANameWithALineBreakIsRefusedAndTheFileKept)
{
    ASSERT_TRUE(lists::writeCollection(path("Mix.ply"), {"Old"}));
    // Every line-end form, a lone CR included, is refused, and one bad entry refuses the whole
    // list, so the file keeps its old bytes.
    for (const QString& name : {QString("Live\nat Home"), QString("Live\r\nat Home"), QString("Live\r"), QString("\n")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(lists::fitsCollection(name));
        EXPECT_FALSE(lists::writeCollection(path("Mix.ply"), {"Fine", name}));
        EXPECT_EQ(bytesOf(path("Mix.ply")), "Old\r\n");
    }
    // Only CR and LF count: a tab and the Unicode line separator U+2028 are accepted.
    EXPECT_TRUE(lists::fitsCollection("Tab\tand \u2028 stay"));
}

TEST(CollectionRows, RowsFollowEachOtherOnTheStrip)
{
    // Rows step by 57: banners sit at 2, 59 and 116, so row 19's is 2 + 19 × 57 = 1085; titles
    // step the same way, but the first sits one above that step.
    EXPECT_EQ(rows::bannerTop(0), 2);
    EXPECT_EQ(rows::titleTop(0), 6);
    EXPECT_EQ(rows::bannerTop(1), 59);
    EXPECT_EQ(rows::titleTop(1), 64);
    EXPECT_EQ(rows::bannerTop(2), 116);
    EXPECT_EQ(rows::titleTop(2), 121);
    EXPECT_EQ(rows::bannerTop(19), 1085);
    // The strip is 57 per row plus 8, so 3 rows give 179 and 20 give 1148; with no rows it is as
    // tall as with one.
    EXPECT_EQ(rows::stripHeight(0), 65);
    EXPECT_EQ(rows::stripHeight(1), 65);
    EXPECT_EQ(rows::stripHeight(3), 179);
    EXPECT_EQ(rows::stripHeight(20), 1148);
}

TEST(CollectionRows, TheScrollBarScrollsThroughWhatTheWindowCannotShow)
{
    struct Case {
        int strip, window;
        rows::ScrollRange range;
    };
    // Scrolling is on only when the strip overflows the window. The maximum is the overflow, and
    // each change is the overflow divided by 25 or by 200, plus one: an overflow of 5000 gives 201
    // and 26, and an overflow of 1 gives 1 and 1. When scrolling is off, both changes rest at 1.
    const std::vector<Case> cases{
        {179, 313, {false, 0, 1, 1}},       // three collections fit
        {313, 313, {false, 0, 1, 1}},       // exactly fits
        {314, 313, {true, 1, 1, 1}},
        {1148, 313, {true, 835, 34, 5}},    // twenty: 835 \ 25 + 1, 835 \ 200 + 1
        {5000 + 313, 313, {true, 5000, 201, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        const rows::ScrollRange r = rows::scrollRange(c.strip, c.window);
        EXPECT_EQ(r.enabled, c.range.enabled);
        EXPECT_EQ(r.maximum, c.range.maximum);
        EXPECT_EQ(r.largeChange, c.range.largeChange);
        EXPECT_EQ(r.smallChange, c.range.smallChange);
    }
}

} // namespace
