#pragma once
// The file a track is written to until it is complete: a new hidden file beside the output file,
// which takes the output file's name only when committed and is
// removed in every other case. A rip killed outright cannot remove it: the hidden files a rip
// holds locked, so that the next one into the folder can tell and remove those left behind.

#include "platform/files/held_temporary.h"

#include <QString>
#include <optional>

namespace ripmate {

class TemporaryOutput {
public:
    // Removes the hidden files that rips ended without removing from the output file's folder,
    // then makes its own; throws CannotWriteOutput when it cannot.
    explicit TemporaryOutput(QString outputFile);

    const QString& path() const { return temporary->path(); }
    // Gives the file its output name, replacing a file of that name only when told to; throws
    // OutputExists when one is there and stays, CannotWriteOutput when the name cannot be given.
    void commit(bool replace);

private:
    QString outputFile;
    std::optional<files::HeldTemporary> temporary;
};

} // namespace ripmate
