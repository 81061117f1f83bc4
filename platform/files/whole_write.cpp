/*
 * Loops write or pwrite until the whole buffer is stored, retrying after a signal and ending with
 * EIO on a write that stores nothing, so callers get a single errno or zero.
 */
#include "platform/files/whole_write.h"

#include <cerrno>
#include <unistd.h>

namespace files {
namespace {

// writeSome(bytes, count, done) is one write() or pwrite() of what is left after `done` bytes.
template <typename WriteSome>
int writeEvery(const char* bytes, std::size_t count, WriteSome writeSome)
{
    for (std::size_t done = 0; done < count;) {
        const ssize_t n = writeSome(bytes + done, count - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace

int writeAll(int descriptor, const char* bytes, std::size_t count)
{
    return writeEvery(bytes, count, [descriptor](const char* from, std::size_t left, std::size_t) {
        return ::write(descriptor, from, left);
    });
}

int writeAllAt(int descriptor, const char* bytes, std::size_t count, off_t offset)
{
    return writeEvery(bytes, count, [descriptor, offset](const char* from, std::size_t left, std::size_t done) {
        // The offset advances by the bytes already stored, so the file's own position is never
        // used or moved.
        return ::pwrite(descriptor, from, left, offset + off_t(done));
    });
}

} // namespace files
