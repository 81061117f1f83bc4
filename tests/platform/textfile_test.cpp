#include "platform/textfile/textfile.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// A read that stops at its limit keeps the complete lines before it, decoded as the whole file
// would be: a cut inside a letter must not turn UTF-8 into Latin-1 or shift UTF-16 by a byte.
TEST(TextFile, ReadStoppedAtItsLimitKeepsTheCompleteLinesAsDecoded)
{
    TempEnvironment env;
    const QString file = env.root() + "/list.txt";
    const QString text = QString::fromUtf8("Caf\xc3\xa9\r\nCr\xc3\xa8me\r\n\xc3\x89t\xc3\xa9\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
        qint64 limit;
        QStringList lines;
        bool whole;
    };
    const QByteArray utf8 = text.toUtf8();
    const QByteArray utf16 = "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(text);
    const QStringList all = text.split("\r\n", Qt::SkipEmptyParts);
    for (const Case& c : {Case{"UTF-8, all of it", utf8, 1000, all, true},
                          Case{"UTF-8 cut inside the second line's accent", utf8, 10, all.mid(0, 1), false},
                          Case{"UTF-16, all of it", utf16, 1000, all, true},
                          Case{"UTF-16 cut inside a letter", utf16, 2 + 2 * 8 + 1, all.mid(0, 1), false},
                          Case{"Latin-1 ending in its accent", "Jazz\r\nCaf\xe9", 1000, {"Jazz", all[0]}, true},
                          // One line in Latin-1 leaves the UTF-8 of the others as it is.
                          Case{"Latin-1 among UTF-8", "Cr\xc3\xa8me\nCaf\xe9\n\xc3\x89t\xc3\xa9", 1000,
                               {all[1], all[0], all[2]}, true}}) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.bytes);
        const auto read = textfile::readLines(file, c.limit);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lines, c.lines);
        EXPECT_EQ(read->whole, c.whole);
    }
}

// What a line keeps as it was: a tab does, a control character, the replacement character
// (bytes that were no UTF-8, a file name's among them) and a lone surrogate do not; the first
// fault is the one named.
TEST(TextFile, StorableTextHoldsNoControlReplacementOrLoneSurrogate)
{
    const QString replaced = QFile::decodeName("/music/Musique d'\xe9t\xe9");
    ASSERT_TRUE(replaced.contains(QChar::ReplacementCharacter)) << "how Qt reads a name that is not UTF-8";
    for (const QString& good : {QString(), QString("a\tb"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"),
                                QString::fromUtf8("\xf0\x9f\x8e\xb5"), QString(QChar(0x85))}) {
        EXPECT_TRUE(textfile::isStorableText(good)) << good.toStdString();
        EXPECT_EQ(textfile::textFault(good), std::nullopt) << good.toStdString();
    }
    using textfile::TextFault;
    struct Bad {
        QString text;
        TextFault fault;
    };
    for (const Bad& bad : {Bad{replaced, TextFault::NotText}, Bad{"a\nb", TextFault::LineBreak},
                           Bad{"a\rb", TextFault::LineBreak}, Bad{"a\x01", TextFault::ControlCharacter},
                           Bad{QString(QChar(0)), TextFault::ControlCharacter}, Bad{"x\x1b\n", TextFault::ControlCharacter},
                           Bad{QString(QChar(0xD800)) + "\n", TextFault::NotText},
                           Bad{QString("a") + QChar(0xDC00), TextFault::NotText}}) {
        EXPECT_FALSE(textfile::isStorableText(bad.text)) << bad.text.toStdString();
        EXPECT_EQ(textfile::textFault(bad.text), bad.fault) << bad.text.toStdString();
    }
}

} // namespace
