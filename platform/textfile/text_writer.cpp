#include "platform/textfile/text_writer.h"

#include <QSaveFile>

namespace textfile {

bool replace(const QString& path, const QString& text, QString* error)
{
    return replace(path, text.toUtf8(), error);
}

namespace {

// A write cut short (a full disk, a file size limit) sets no reason; the write of the rest then
// fails outright and does.
bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool replace(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write's failure at flush time would not stop the commit.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes);
    if (written && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace textfile
