#include "platform/textfile/text_writer.h"

#include <QSaveFile>

namespace textfile {

bool replace(const QString& path, const QString& text)
{
    return replace(path, text.toUtf8());
}

bool replace(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write's failure at flush time would not stop the commit.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size();
    if (written && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace textfile
