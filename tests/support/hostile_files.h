#pragma once
// Files that are not what a reader expects: a FIFO that would hold a blocking reader for good,
// a file its owner may not read (root too), and a fingerprint to show a file was left alone.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO made at path for as long as this lives. A reader that blocks on it is let go after
// the bound (the FIFO is opened for writing and closed, so the reader sees its end), and the
// trap remembers it had to: the test then fails instead of hanging.
class FifoTrap {
public:
    explicit FifoTrap(const QString& path, std::chrono::milliseconds bound = std::chrono::seconds(5));
    ~FifoTrap();
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;
    bool made() const { return exists; }
    const QString& where() const { return path; }
    // Whether a reader blocked on the FIFO so far.
    bool sprung() const;

private:
    void watch(std::chrono::milliseconds bound);

    QString path;
    bool exists = false;
    mutable std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool blocked = false;
    std::thread watcher;
};

// Takes read and write permission from a file while this lives. For root, whose reads ignore
// permission bits, this thread also gives up the capabilities that let it, so the file's
// owner (root) is refused like anyone else.
class UnreadableFile {
public:
    explicit UnreadableFile(const QString& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    // False where this machine could not make the file unreadable.
    bool unreadable() const;

private:
    QString path;
    bool capabilitiesDropped = false;
    unsigned savedEffective = 0;
};

// SHA-256 of a file's bytes, or of what a folder or another kind of file is ("folder", "fifo"),
// never reading anything but a regular file.
QByteArray fingerprint(const QString& path);
