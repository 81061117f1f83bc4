/*
 * Makes the hidden temporary file beside the output file and later renames it to the output name.
 * Each failure becomes one of the control's errors, with the output file's name in its text.
 */
#include "ripmate/temporary_output.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QFileInfo>
#include <cerrno>

namespace ripmate {
namespace {

const QString hiddenTag = QStringLiteral("ripmate");

} // namespace

TemporaryOutput::TemporaryOutput(QString file) : outputFile(std::move(file))
{
    const QString folder = QFileInfo(outputFile).path();
    // This runs before the temporary is made, so the removal sees the folder as earlier rips left
    // it.
    files::removeAbandonedTemporaries(folder, hiddenTag);
    temporary.emplace(folder, hiddenTag);
    if (!temporary->isOpen())
        throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, temporary->failure()));
}

void TemporaryOutput::commit(bool replace)
{
    using Existing = files::HeldTemporary::Existing;
    if (temporary->renameTo(outputFile, replace ? Existing::Replace : Existing::Keep))
        return;
    // EEXIST from a Keep rename means a file of that name is there, reported as OutputExists; any
    // other failure is CannotWriteOutput.
    if (temporary->failure() == EEXIST)
        throw RipControlError(OutputExists, outputExistsText(outputFile));
    throw RipControlError(CannotWriteOutput, cannotWriteText(outputFile, temporary->failure()));
}

} // namespace ripmate
