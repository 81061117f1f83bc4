/*
 * Writes a track's tags through a TagFileStream, so TagLib's reads and writes go to the file
 * itself and their first failure is kept. writeTags picks the MP3 or WMA path by format, and both
 * fill the same property map. Only after closing the stream does it decide what to throw: a system
 * failure comes before TagLib's own verdict.
 */
#include "ripmate/track_tags.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"
#include "ripmate/tag_file_stream.h"

#include <QFile>
#include <taglib/asffile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace ripmate {
namespace {

TagLib::String utf8(const QString& text)
{
    // Qt's text goes over as UTF-8 bytes marked as such, so no character is lost to a narrower
    // encoding.
    return TagLib::String(text.toUtf8().toStdString(), TagLib::String::UTF8);
}

TagLib::PropertyMap properties(const TrackTags& tags)
{
    TagLib::PropertyMap map;
    const auto put = [&map](const char* key, const QString& value) {
        // An empty text puts no key in the map at all; replace gives the key a single value.
        if (!value.isEmpty())
            map.replace(key, TagLib::StringList(utf8(value)));
    };
    put("ALBUM", tags.album);
    put("ARTIST", tags.artist);
    put("GENRE", tags.genre);
    put("DATE", tags.year);
    put("TITLE", tags.title);
    put("TRACKNUMBER", tags.track);
    return map;
}

// False when TagLib cannot read or save the file, as for tagWma.
bool tagMp3(TagLib::IOStream& stream, const TrackTags& tags)
{
    // The false turns off reading audio properties, which tagging does not need.
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid())
        return false;
    TagLib::PropertyMap map = properties(tags);
    // The flag is "1" whatever the compilation text says.
    if (!tags.compilation.isEmpty())
        map.replace("COMPILATION", TagLib::StringList(TagLib::String("1")));
    // true makes an ID3v2 tag when the file has none.
    file.ID3v2Tag(true)->setProperties(map);
    // Version 2.3, which every player reads.
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                     TagLib::File::DoNotDuplicate);
}

bool tagWma(TagLib::IOStream& stream, const TrackTags& tags)
{
    TagLib::ASF::File file(&stream, false);
    if (!file.isValid())
        return false;
    file.tag()->setProperties(properties(tags));
    return file.save();
}

} // namespace

void writeTags(const QString& path, int format, const TrackTags& tags)
{
    TagFileStream stream(QFile::encodeName(path));
    // Any format other than FormatMp3 goes the WMA way; a stream that failed to open skips TagLib
    // and leaves close() to report the open's errno.
    const bool saved = stream.isOpen() && (format == FormatMp3 ? tagMp3(stream, tags) : tagWma(stream, tags));
    // A read or write that failed is the reason, whatever TagLib made of it.
    if (const int failure = stream.close())
        throw RipControlError(CannotWriteOutput, cannotWriteText(path, failure));
    // Reached only when every read and write succeeded, so TagLib itself could not read or save
    // the file.
    if (!saved)
        throw RipControlError(CannotWriteOutput, QStringLiteral("Cannot write the tags of %1").arg(path));
}

} // namespace ripmate
