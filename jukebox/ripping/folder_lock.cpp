/*
 * Takes a non-blocking exclusive flock on an album folder's directory descriptor, and records
 * whether this process holds it, another holds it, or nothing is held.
 */
#include "jukebox/ripping/folder_lock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ripping {

FolderLock::FolderLock(const QString& folder)
{
    descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    int result;
    // flock is retried while a signal interrupts it. LOCK_NB makes a lock held elsewhere fail at
    // once with EWOULDBLOCK instead of waiting.
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        held = State::Held;
        return;
    }
    // Any other failure leaves the state NotHeld. The descriptor is closed in every failing case,
    // so only a held lock keeps one open.
    if (errno == EWOULDBLOCK)
        held = State::HeldElsewhere;
    ::close(descriptor);
    descriptor = -1;
}

FolderLock::~FolderLock()
{
    // Closing the only descriptor lets go of the lock.
    if (descriptor >= 0)
        ::close(descriptor);
}

QString folderBusyText(const QString& folder)
{
    return QStringLiteral("Another rip is writing into the folder \"%1\" right now, so this one would replace its "
                          "tracks.  Wait until it has ended, or give this album other names.")
        .arg(folder);
}

} // namespace ripping
