#include "ripmate/track_tags.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"
#include "platform/files/regular_file.h"
#include "platform/files/whole_write.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <taglib/asffile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tpropertymap.h>
#include <unistd.h>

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

// Far more than any track of a CD takes, for reading the untagged file whole.
constexpr qint64 largestTrack = qint64(1) << 30;

void tagMp3(TagLib::IOStream& stream, const TrackTags& tags, const QString& path)
{
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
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

void tagWma(TagLib::IOStream& stream, const TrackTags& tags, const QString& path)
{
    TagLib::ASF::File file(&stream, false);
    if (!file.isValid())
        cannotTag(path);
    file.tag()->setProperties(properties(tags));
    if (!file.save())
        cannotTag(path);
}

// Puts the tagged bytes in the file's place. TagLib's own file writes report success after a
// write cut short (a full disk, a file size limit), which would pass a track cut at its end as
// done; these writes are checked, and such a failure is the track's as any encoder write's is.
void store(const QString& path, const TagLib::ByteVector& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw RipControlError(CannotWriteOutput, cannotWriteText(path, errno));
    int failure = files::writeAll(fd, bytes.data(), bytes.size());
    if (failure == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        throw RipControlError(CannotWriteOutput, cannotWriteText(path, failure));
}

} // namespace

void writeTags(const QString& path, int format, const TrackTags& tags)
{
    const files::ReadResult untagged = files::read(path, largestTrack);
    if (!untagged || !untagged.whole)
        cannotTag(path);
    TagLib::ByteVectorStream stream(
        TagLib::ByteVector(untagged.bytes.constData(), static_cast<unsigned int>(untagged.bytes.size())));
    if (format == FormatMp3)
        tagMp3(stream, tags, path);
    else
        tagWma(stream, tags, path);
    store(path, *stream.data());
}

} // namespace ripmate
