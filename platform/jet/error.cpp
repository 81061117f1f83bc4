/*
 * Builds the layer's own errors: a fixed English text for each ErrorNumber, followed by the
 * caller's detail when one is given.
 */
#include "platform/jet/error.h"

namespace jet {

Error layerError(ErrorNumber number, const QString& detail)
{
    QString text;
    switch (number) {
    case NoCurrentRecord: text = QStringLiteral("No current record."); break;
    case UpdateWithoutEdit: text = QStringLiteral("Update without AddNew or Edit."); break;
    case ReadOnlyRecordset: text = QStringLiteral("Cannot update. Database or object is read-only."); break;
    case FieldNotUpdatable: text = QStringLiteral("Field cannot be updated."); break;
    case RecordDeleted: text = QStringLiteral("Record is deleted."); break;
    case InvalidOperation: text = QStringLiteral("Invalid operation."); break;
    case ItemNotFound: text = QStringLiteral("Item not found in this collection."); break;
    case ObjectClosed: text = QStringLiteral("Object invalid or no longer set."); break;
    case TypeConversion: text = QStringLiteral("Data type conversion error."); break;
    }
    // An empty detail leaves the text as it is; with TypeConversion and the detail "Year", the
    // result is "Data type conversion error. Year".
    if (!detail.isEmpty())
        text += QLatin1Char(' ') + detail;
    return {number, text};
}

} // namespace jet
