#pragma once
// The file a track is written to until it is complete: a new hidden file beside the output file,
// which takes the output file's name (replacing a file of that name) only when committed and is
// removed in every other case.

#include <QString>

namespace ripmate {

class TemporaryOutput {
public:
    // Makes the hidden file in the output file's folder; throws CannotWriteOutput when it cannot.
    explicit TemporaryOutput(QString outputFile);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    const QString& path() const { return temporary; }
    // Gives the file its output name; throws CannotWriteOutput when it cannot.
    void commit();

private:
    QString outputFile;
    QString temporary;
    bool committed = false;
};

} // namespace ripmate
