#include "platform/files/whole_write.h"

#include <cerrno>
#include <unistd.h>

namespace files {

int writeAll(int descriptor, const char* bytes, std::size_t count)
{
    for (std::size_t done = 0; done < count;) {
        const ssize_t n = ::write(descriptor, bytes + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace files
