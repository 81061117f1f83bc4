#pragma once
// Writing a whole buffer to an open file, however the system splits the writes.

#include <cstddef>
#include <sys/types.h>

namespace files {

// 0 when every byte is stored, otherwise why not (an errno value). A write cut short (a file size
// limit, a full disk) tells no reason itself; the next one does, so that is what is returned.
int writeAll(int descriptor, const char* bytes, std::size_t count);

// The same at `offset`, leaving the file's own position where it was.
int writeAllAt(int descriptor, const char* bytes, std::size_t count, off_t offset);

} // namespace files
