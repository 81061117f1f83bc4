#pragma once
// A generated music library for the main screen: its own settings, catalogue and music folder
// under a temporary world shared with other libraries, and a catalogue of albums, each a folder
// with a generated JPEG cover and a track file, written to disk the way a library scan leaves
// them. Several libraries can live side by side; the main screen sees the one made current.

#include "tests/support/temp_environment.h"

#include <QString>
#include <algorithm>
#include <vector>

class GeneratedLibrary {
public:
    // `world` must have its program files installed and outlive the library.
    GeneratedLibrary(TempEnvironment& world, const QString& name, int albums, int coverSide);
    // Points the program's settings, catalogue and music folder at this library.
    void makeCurrent();
    QString coverOf(int album) const;

private:
    QString folderOf(int album) const;
    TempEnvironment& world;
    QString root;
    int albumCount;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
