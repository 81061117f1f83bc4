#pragma once
// A generated music library for the main screen: its own settings, catalogue and music folder
// under a temporary world shared with other libraries, and a catalogue of albums, each a folder
// with a generated JPEG cover and its track files, written to disk the way a library scan leaves
// them. Several libraries can live side by side; the main screen sees the one made current.

#include "bench/timing.h"
#include "tests/support/temp_environment.h"

#include <QElapsedTimer>
#include <QString>

class GeneratedLibrary {
public:
    // `world` must have its program files installed and outlive the library.
    GeneratedLibrary(TempEnvironment& world, const QString& name, int albums, int coverSide, int tracksPerAlbum = 1);
    // Points the program's settings, catalogue and music folder at this library.
    void makeCurrent();
    QString coverOf(int album) const;
    // The cover of the album of that name.
    QString coverOfAlbum(const QString& name) const;

private:
    QString folderOf(int album) const;
    TempEnvironment& world;
    QString root;
    int albumCount;
};
