#pragma once
// The shell's folders and its "open with the desktop".

#include <QString>

class QUrl;

namespace shell {

// Folder numbers the program asks for.
enum SpecialFolder : int {
    AppData = 26,         // per-user application data: $BRISELA_APPDATA or ~/.local/share
    SharedDocuments = 46, // $BRISELA_DOCS or ~/Documents
    SharedMusic = 53,     // $BRISELA_MUSIC or ~/Music
};

// The folder's path without a trailing separator; the empty text for any other number.
QString specialfolder(int folder);

// The program folder: $BRISELA_PROGRAM_DIR, else the executable's folder. No trailing separator.
QString programFolder();

// Opens a file or folder with the desktop's handler; false when nothing could be started.
bool openWithDesktop(const QString& path);
// The same, and when nothing could be started (a desktop without a program for it, which Qt only
// writes to stderr) a box tells the user: `failure` with "%1" standing for the path.
bool openWithDesktopOrSay(const QString& path, const QString& failure);
// The same for any address (a web page goes to the desktop's browser); "%1" in `failure` stands
// for the address, or the path of a local file.
bool openAddressWithDesktopOrSay(const QUrl& address, const QString& failure);

} // namespace shell
