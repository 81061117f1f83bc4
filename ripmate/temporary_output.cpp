#include "ripmate/temporary_output.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QFileInfo>

namespace ripmate {
namespace {

const QString hiddenTag = QStringLiteral("ripmate");

} // namespace

TemporaryOutput::TemporaryOutput(QString file) : outputFile(std::move(file))
{
    const QString folder = QFileInfo(outputFile).path();
    files::removeAbandonedTemporaries(folder, hiddenTag);
    temporary.emplace(folder, hiddenTag);
    if (!temporary->isOpen())
        throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, temporary->failure()));
}

void TemporaryOutput::commit()
{
    if (!temporary->renameTo(outputFile))
        throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, temporary->failure()));
}

} // namespace ripmate
