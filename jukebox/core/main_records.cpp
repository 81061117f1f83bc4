#include "jukebox/core/main_records.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "platform/convert/convert.h"

MainRecords::MainRecords()
{
    BText1.Change = [this] { BText1_Change(); };
}

void MainRecords::BText1_Change()
{
    // Setting the expanded text raises this again; it no longer begins with "\", so that ends it.
    if (BText1.Text().startsWith(QLatin1Char('\\')))
        BText1.setText(paths::expandRelative(Module1::readsetting(settingkeys::PathToMusic), BText1.Text()));
}

bool MainRecords::saveState(int volume, bool addrandomsongs, bool jukeboxon)
{
    jet::BoundRecordset& rs = Data2.Recordset();
    const bool saved = Data2.database().Transaction([&] {
        rs.MoveLast(); // fails on an empty table, which then has nothing to delete
        while (!rs.IsBOF()) {
            if (!rs.Delete())
                return false;
            rs.MovePrevious();
        }
        if (!rs.AddNew())
            return false;
        Text12.setText(QString::number(volume));
        Text2.setText(convert::truthText(addrandomsongs));
        Text14.setText(jukeboxon ? QStringLiteral("jukebox") : QString());
        return rs.Update();
    });
    // After a rollback the control shows the rows that were kept.
    if (!saved)
        Data2.Refresh();
    return saved;
}
