#pragma once
// A screen's common dialog: the open-file, colour and font pickers of one screen, shown through
// the dialogs service. Like the control it stands for, it keeps its state between the pickers
// it shows: the colour dialog starts from the colour chosen last, black at first. A screen
// holds one and makes it afresh with each opening.

#include "platform/dialogs/dialogs.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace dialogs {

class CommonDialog {
public:
    // The chosen file's full path; nullopt when cancelled.
    std::optional<QString> showOpen(const QString& startFolder, const QString& filter);
    // The chosen colour number, which the next colour dialog starts from; nullopt when cancelled.
    std::optional<uint32_t> showColor();
    // The chosen font, starting from `preset`; nullopt when cancelled.
    std::optional<FontChoice> showFont(const FontChoice& preset);

private:
    uint32_t lastColour = 0;
};

} // namespace dialogs
