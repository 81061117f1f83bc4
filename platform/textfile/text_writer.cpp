#include "platform/textfile/text_writer.h"

#include <QSaveFile>

namespace textfile {

bool replace(const QString& path, const QString& text)
{
    return replace(path, text.toUtf8());
}

bool replace(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write's failure at flush time would not stop the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace textfile
