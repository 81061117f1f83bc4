#include "ripmate/track_tags.h"

#include "ripmate/cripmate_interface.h"

#include <QFile>
#include <taglib/asffile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace ripmate {
namespace {

TagLib::String utf8(const QString& text)
{
    return TagLib::String(text.toUtf8().toStdString(), TagLib::String::UTF8);
}

TagLib::PropertyMap properties(const TrackTags& tags)
{
    TagLib::PropertyMap map;
    const auto put = [&map](const char* key, const QString& value) {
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

[[noreturn]] void cannotTag(const QString& path)
{
    throw RipControlError(CannotWriteOutput, QStringLiteral("Cannot write the tags of %1").arg(path));
}

void tagMp3(const QByteArray& fileName, const TrackTags& tags, const QString& path)
{
    TagLib::MPEG::File file(fileName.constData(), false);
    if (!file.isValid())
        cannotTag(path);
    TagLib::PropertyMap map = properties(tags);
    if (!tags.compilation.isEmpty())
        map.replace("COMPILATION", TagLib::StringList(TagLib::String("1")));
    file.ID3v2Tag(true)->setProperties(map);
    // Version 2.3, which every player reads.
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3, TagLib::File::DoNotDuplicate))
        cannotTag(path);
}

void tagWma(const QByteArray& fileName, const TrackTags& tags, const QString& path)
{
    TagLib::ASF::File file(fileName.constData(), false);
    if (!file.isValid())
        cannotTag(path);
    file.tag()->setProperties(properties(tags));
    if (!file.save())
        cannotTag(path);
}

} // namespace

void writeTags(const QString& path, int format, const TrackTags& tags)
{
    const QByteArray fileName = QFile::encodeName(path);
    if (format == FormatMp3)
        tagMp3(fileName, tags, path);
    else
        tagWma(fileName, tags, path);
}

} // namespace ripmate
