#include "ripmate/tag_file_stream.h"

#include "platform/files/whole_write.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ripmate {
namespace {

// What the audio moves by when the tag changes size: large enough that the move costs what one
// read and one write of the file do, small beside the process.
constexpr off_t movePiece = off_t(1) << 20;

} // namespace

TagFileStream::TagFileStream(QByteArray name)
    : fileName(std::move(name))
    , descriptor(::open(fileName.constData(), O_RDWR | O_CLOEXEC))
{
    if (descriptor < 0)
        fail(errno);
}

TagFileStream::~TagFileStream()
{
    close();
}

int TagFileStream::close()
{
    if (descriptor >= 0 && ::close(descriptor) != 0)
        fail(errno);
    descriptor = -1;
    return firstFailure;
}

void TagFileStream::fail(int error)
{
    if (firstFailure == 0)
        firstFailure = error;
}

TagLib::FileName TagFileStream::name() const
{
    return fileName.constData();
}

bool TagFileStream::readOnly() const
{
    return false;
}

bool TagFileStream::isOpen() const
{
    return descriptor >= 0;
}

long TagFileStream::length()
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        fail(descriptor < 0 ? EBADF : errno);
        return 0;
    }
    return long(status.st_size);
}

void TagFileStream::seek(long offset, Position p)
{
    const long from = p == Beginning ? 0 : p == Current ? long(position) : length();
    // As a file's own seek does, one before the start goes nowhere.
    if (from + offset >= 0)
        position = off_t(from + offset);
}

long TagFileStream::tell() const
{
    return long(position);
}

std::size_t TagFileStream::readAt(off_t offset, char* into, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(descriptor, into + done, count - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    return done;
}

void TagFileStream::writeAt(off_t offset, const char* bytes, std::size_t count)
{
    if (firstFailure == 0)
        fail(files::writeAllAt(descriptor, bytes, count, offset));
}

TagLib::ByteVector TagFileStream::readBlock(unsigned long length)
{
    // A length read from a damaged header can be anything: no more than the file holds is asked for.
    const off_t available = std::max<off_t>(0, off_t(this->length()) - position);
    TagLib::ByteVector block(static_cast<unsigned int>(std::min<off_t>(off_t(length), available)));
    block.resize(static_cast<unsigned int>(readAt(position, block.data(), block.size())));
    position += off_t(block.size());
    return block;
}

void TagFileStream::writeBlock(const TagLib::ByteVector& data)
{
    writeAt(position, data.data(), data.size());
    position += off_t(data.size());
}

off_t TagFileStream::moveTail(off_t from, off_t to)
{
    const off_t tail = std::max<off_t>(0, off_t(length()) - from);
    if (firstFailure != 0 || tail == 0 || from == to)
        return tail;
    std::vector<char> piece(std::size_t(std::min(tail, movePiece)));
    // Moving towards the end, the last piece goes first, so nothing is overwritten before it is read.
    const bool towardsEnd = to > from;
    for (off_t moved = 0; moved < tail && firstFailure == 0;) {
        const off_t size = std::min(tail - moved, movePiece);
        const off_t offset = towardsEnd ? tail - moved - size : moved;
        if (readAt(from + offset, piece.data(), std::size_t(size)) != std::size_t(size))
            fail(EIO); // the file was cut meanwhile, if no read failed
        writeAt(to + offset, piece.data(), std::size_t(size));
        moved += size;
    }
    return tail;
}

void TagFileStream::insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace)
{
    const off_t from = off_t(start) + off_t(replace);
    const off_t to = off_t(start) + off_t(data.size());
    const off_t tail = moveTail(from, to);
    if (to < from)
        truncate(long(to + tail));
    seek(long(start));
    writeBlock(data);
}

void TagFileStream::removeBlock(unsigned long start, unsigned long length)
{
    const off_t tail = moveTail(off_t(start) + off_t(length), off_t(start));
    truncate(long(off_t(start) + tail));
    position = off_t(start) + tail;
}

void TagFileStream::truncate(long length)
{
    if (firstFailure == 0 && ::ftruncate(descriptor, off_t(length)) != 0)
        fail(errno);
}

} // namespace ripmate
