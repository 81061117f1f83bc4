#pragma once
// An error raised inside the control to its caller, with a number, the source that raised it and a
// description; the control's public members catch it and report it as their own failure.

#include <QString>
#include <cstdint>
#include <exception>

namespace tolvane {

struct TolvaneError : std::exception {
    TolvaneError(uint32_t number, QString source, QString description)
        : number(static_cast<int32_t>(number)), source(std::move(source)), description(std::move(description))
    {
    }
    const char* what() const noexcept override { return "tolvane error"; }

    int32_t number;
    QString source;
    QString description;
};

} // namespace tolvane
