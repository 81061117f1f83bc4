#pragma once
// A hidden text box bound to one field of a data control: it shows that field of the control's
// current record, and text set into it is stored when the record is saved (UpdateRecord,
// Update, or the control moving to another record).

#include <QString>
#include <functional>

namespace jet {

class DataControl;

class BoundText {
public:
    // Binds the box to a field of the control's record source. Declare the control first: the
    // boxes must go before it does.
    BoundText(DataControl& control, const QString& dataField);
    ~BoundText();
    BoundText(const BoundText&) = delete;
    BoundText& operator=(const BoundText&) = delete;

    const QString& Text() const { return text; }
    // Raises Change when the text differs from what the box held.
    void setText(const QString& value);
    const QString& DataField() const { return field; }

    // Raised after the text changed, whether code set it or the control showed another record.
    // A handler may set the text again; that raises Change once more.
    std::function<void()> Change;

private:
    friend class DataControl;
    // The control shows a record: the text is the stored value, with no edit pending. True when
    // the text differs from before (the control then raises Change).
    bool show(const QString& stored);
    // Text set since the record was shown, which the next save stores.
    bool edited() const { return assigned; }
    bool changedFromStored() const { return assigned && text != shown; }
    void forgetEdit();

    DataControl* control;
    QString field;
    QString text;
    QString shown;
    bool assigned = false;
};

} // namespace jet
