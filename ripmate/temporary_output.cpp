#include "ripmate/temporary_output.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ripmate {

TemporaryOutput::TemporaryOutput(QString file) : outputFile(std::move(file))
{
    const QString folder = QFileInfo(outputFile).path();
    int error = EEXIST;
    // A name of its own, whatever the length of the output's name; a collision just tries another.
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        const QString candidate = folder + QStringLiteral("/.ripmate-%1.part")
                                               .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            temporary = candidate;
            return;
        }
        error = errno;
    }
    throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, error));
}

TemporaryOutput::~TemporaryOutput()
{
    if (!committed)
        ::unlink(QFile::encodeName(temporary).constData());
}

void TemporaryOutput::commit()
{
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(outputFile).constData()) != 0)
        throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, errno));
    committed = true;
}

} // namespace ripmate
