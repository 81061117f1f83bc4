/*
 * Checks paths::isSafeFileName, which accepts one name inside a folder: not empty, not . or ..,
 * with no slash or backslash and no control character, and at most 255 bytes in UTF-8.
 */
#include "jukebox/core/safe_file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeFileName, OneNameInsideItsFolderOnly)
{
    struct Case {
        QString name;
        bool safe;
    };
    // ä takes two bytes in UTF-8, so 127 of them plus one a make 255 bytes, while 128 of them make
    // 256.
    const Case cases[] = {
        {"Artist - Album", true},
        {"O'Brien: Live * ?", true},
        {"Ünïcödé 音楽", true},
        {"...", true},
        {".hidden", true},
        {QString(255, 'a'), true},
        {QString(127, QChar(0x00E4)) + "a", true}, // 255 bytes
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/", false},
        {"a\\b", false},
        {"a\tb", false},
        {"a\nb", false},
        {QString("a") + QChar(0) + "b", false},
        {QString("a") + QChar(0x7F), false},
        {QString("a") + QChar(0x85), false},
        {QString(256, 'a'), false},
        {QString(128, QChar(0x00E4)), false}, // 256 bytes
        {QString(QChar(0xD800)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths::isSafeFileName(c.name), c.safe) << c.name.toStdString();
}

} // namespace
