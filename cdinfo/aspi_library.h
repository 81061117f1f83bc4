#pragma once
// The ASPI layer's library, loaded at run time by name and never unloaded, and calls into its
// entry points. Calling without the library, or an entry point it does not export, raises a
// TolvaneError from "clsCDECL".

#include <QByteArray>
#include <cstdint>
#include <string>

namespace tolvane {

class AspiLibrary {
public:
    // Loads the library (once; later calls answer whether it is loaded). Also readies a fresh
    // look-up of entry points.
    bool load(const QByteArray& name);
    bool loaded() const { return handle != nullptr; }
    // The library exports the entry point.
    bool exports(const char* name) const;

    uint32_t GetASPI32SupportInfo();
    uint32_t SendASPI32Command(void* request);

private:
    void* entryPoint(const char* name);

    void* handle = nullptr;
    bool lookUpAgain = false;
    std::string currentName;
    void* current = nullptr;
};

} // namespace tolvane
