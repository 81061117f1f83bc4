#pragma once
// A control's stored design: named entries, each read with a default. Names match without
// regard to letter case, since the hosts' designs spell them freely ("value", "Max").

#include <QString>
#include <QVariantMap>
#include <cstdint>

class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(const QVariantMap& entries) : entries(entries) {}

    // The entry as a whole number (halves to even); the default when it is missing or no number.
    int32_t readWhole(const QString& name, int32_t defaultValue) const;
    // The entry as a truth value ("True", "false", a number); the default when missing or none.
    bool readTruth(const QString& name, bool defaultValue) const;

private:
    const QVariant* find(const QString& name) const;

    QVariantMap entries;
};
