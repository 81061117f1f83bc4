#pragma once
// The drive manager the control's public class uses; it works on the module-wide transport.

#include <QByteArray>
#include <QString>

namespace tolvane {

class clsManager {
public:
    // Chooses the way of reaching the drives; false when no way works.
    bool Init(bool blnForceASPI);
    // Closes the drive handles.
    void Goodbye();
    // The drive text's first character is the letter of a CD drive.
    bool IsCDVDDrive(const QString& drive);
    // The drive id of the text's first character.
    QByteArray DrvChr2DrvID(const QString& drive);
};

} // namespace tolvane
