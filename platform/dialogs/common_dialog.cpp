/*
 * Puts the open-file, colour and font pickers behind calls that return nothing on a cancel;
 * showOpen takes an empty chosen path as a cancel.
 */
#include "platform/dialogs/common_dialog.h"

namespace dialogs {

std::optional<QString> CommonDialog::showOpen(const QString& startFolder, const QString& filter)
{
    const QString chosen = openFile(QString(), startFolder, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<uint32_t> CommonDialog::showColor()
{
    // The picker opens on the last colour chosen, and lastColour changes only when a colour is
    // picked, so a cancel keeps it.
    const auto chosen = colour(lastColour);
    if (chosen)
        lastColour = *chosen;
    return chosen;
}

std::optional<FontChoice> CommonDialog::showFont(const FontChoice& preset)
{
    return font(preset);
}

} // namespace dialogs
