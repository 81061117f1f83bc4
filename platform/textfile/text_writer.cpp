#include "platform/textfile/text_writer.h"

#include <QSaveFile>

namespace textfile {

bool replace(const QString& path, const QString& text)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write's failure at flush time would not stop the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace textfile
