/*
 * Reads a stored design's entries by name, ignoring case, as whole numbers or truths; a missing or
 * unreadable entry gives the caller's default.
 */
#include "controls/property_bag.h"

#include "platform/convert/convert.h"

const QVariant* PropertyBag::find(const QString& name) const
{
    // This is a linear scan, since names are matched without case; the first match wins.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

int32_t PropertyBag::readWhole(const QString& name, int32_t defaultValue) const
{
    const QVariant* entry = find(name);
    return entry ? convert::toInt32(entry->toString()).value_or(defaultValue) : defaultValue;
}

bool PropertyBag::readTruth(const QString& name, bool defaultValue) const
{
    const QVariant* entry = find(name);
    return entry ? convert::toTruthOr(entry->toString(), defaultValue) : defaultValue;
}
