/*
 * Builds the hostile files. FifoTrap makes a FIFO and runs a watcher thread that, once the bound
 * passes, keeps opening the FIFO for writing so that a blocked reader is released and recorded.
 * The thread and the test share done and blocked under one mutex. UnreadableFile takes away the
 * file's permission bits and, when running as root, this thread's capabilities that bypass them,
 * then restores both on destruction.
 */
#include "tests/support/hostile_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

FifoTrap::FifoTrap(const QString& path, std::chrono::milliseconds bound)
    : path(path)
{
    exists = ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (exists)
        watcher = std::thread([this, bound] { watch(bound); });
}

FifoTrap::~FifoTrap()
{
    {
        const std::lock_guard<std::mutex> locked(lock);
        done = true;
    }
    ended.notify_all();
    if (watcher.joinable())
        watcher.join();
    if (exists)
        QFile::remove(path);
}

bool FifoTrap::sprung() const
{
    const std::lock_guard<std::mutex> locked(lock);
    return blocked;
}

void FifoTrap::watch(std::chrono::milliseconds bound)
{
    std::unique_lock<std::mutex> locked(lock);
    // A true result means the trap ended before the bound: no reader is released and sprung stays
    // false.
    if (ended.wait_for(locked, bound, [this] { return done; }))
        return;
    // Still waiting: whoever is stuck in the FIFO is let go, again and again until the test ends.
    while (!done) {
        // On a FIFO, a non-blocking write-only open succeeds only while a reader holds it open, so
        // success shows a reader is waiting.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            blocked = true;
            ::close(fd);
        }
        // The wait releases the lock, so sprung() and the destructor can take it between tries.
        ended.wait_for(locked, std::chrono::milliseconds(20), [this] { return done; });
    }
}

namespace {

// Both bits lie below 32, so only the first of the two capability words is touched.
constexpr unsigned dacCapabilities = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    // Version 3 of the capability header uses two data words; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(const QString& path)
    : path(path)
{
    QFile::setPermissions(path, {});
    __user_cap_data_struct data[2]{};
    if (geteuid() == 0 && capabilities(data, false)) {
        savedEffective = data[0].effective;
        data[0].effective &= ~dacCapabilities;
        capabilitiesDropped = capabilities(data, true);
    }
}

UnreadableFile::~UnreadableFile()
{
    if (capabilitiesDropped) {
        __user_cap_data_struct data[2]{};
        capabilities(data, false);
        // Only the effective set is put back; the permitted set is read fresh, as it stands now.
        data[0].effective = savedEffective;
        capabilities(data, true);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool UnreadableFile::unreadable() const
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    return fd < 0;
}

QByteArray fingerprint(const QString& path)
{
    // stat follows symbolic links, so a link is judged by what it points to.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (!S_ISREG(st.st_mode))
        return "not a regular file";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}
