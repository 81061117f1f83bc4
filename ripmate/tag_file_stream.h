#pragma once
// A finished track's file as TagLib reads and rewrites it while tagging. TagLib's own file stream
// reports success after a write cut short (a full disk, a file size limit), and its in-memory one
// holds the whole track, several times over while the tag grows in front of the audio. This one
// works on the file itself, moving the audio in pieces of a fixed size, so a track of any length
// takes the same memory; it keeps the first failure, which the tagger asks for once TagLib is done.

#include <QByteArray>
#include <taglib/tiostream.h>

namespace ripmate {

class TagFileStream : public TagLib::IOStream {
public:
    // Opens the file at `name` (in the file system's encoding) to read and write.
    explicit TagFileStream(QByteArray name);
    ~TagFileStream() override;
    TagFileStream(const TagFileStream&) = delete;
    TagFileStream& operator=(const TagFileStream&) = delete;

    // Closes the file. 0 when every read and write did all it was asked, otherwise the errno value
    // of the first that did not (the open's and the close's included); after that one, nothing
    // more was written.
    int close();

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0, unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override;
    bool isOpen() const override;
    void seek(long offset, Position p = Beginning) override;
    long tell() const override;
    long length() override;
    void truncate(long length) override;

private:
    void fail(int error);
    // Bytes read at `offset` into `into`, fewer only at the file's end or on a failure.
    std::size_t readAt(off_t offset, char* into, std::size_t count);
    void writeAt(off_t offset, const char* bytes, std::size_t count);
    // Moves everything from `from` to the end so that it starts at `to`; the bytes moved.
    off_t moveTail(off_t from, off_t to);

    QByteArray fileName;
    int descriptor = -1;
    off_t position = 0;
    int firstFailure = 0;
};

} // namespace ripmate
