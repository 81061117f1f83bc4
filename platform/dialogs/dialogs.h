#pragma once
// Message boxes, input boxes and the pickers for colours, fonts, folders and files. Every
// screen asks through this one service, so tests can replace it with one that records what
// was asked and answers from a script.

#include <QString>
#include <cstdint>
#include <optional>

namespace dialogs {

// Button sets and answers keep the original run time's numbers, which callers compare against.
enum Buttons : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    // Icons, added to a button set.
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    // The second button takes Return instead of the first: for a question whose Yes cannot be undone.
    DefaultButton2 = 256,
};

enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

inline const QString defaultTitle = QStringLiteral("Brisela");

// A font as the settings keep it: name, size in points, bold or not.
struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool operator==(const FontChoice&) const = default;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows text as plain text; answers the button pressed.
    virtual int msgbox(const QString& text, int buttons, const QString& title) = 0;
    // Asks for a line of text; the empty text when cancelled.
    virtual QString inputbox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A colour number (red in the low byte) chosen starting from `initial`; nullopt when cancelled.
    virtual std::optional<uint32_t> colour(uint32_t initial) = 0;
    // A font chosen starting from `initial`; nullopt when cancelled.
    virtual std::optional<FontChoice> font(const FontChoice& initial) = 0;
    // A folder's path without a trailing separator; the empty text when cancelled.
    virtual QString folder(const QString& title, const QString& startFolder) = 0;
    // An existing file's path; the empty text when cancelled. `filter` as "Pictures (*.jpg *.bmp)",
    // several separated by ";;".
    virtual QString openFile(const QString& title, const QString& startFolder, const QString& filter) = 0;
};

// The service in use: the one installed last; before any, boxes go to the log unshown.
Dialogs& current();
// Installs the service; nullptr removes it. The caller keeps ownership.
void install(Dialogs* replacement);

inline int msgbox(const QString& text, int buttons = OKOnly, const QString& title = defaultTitle)
{
    return current().msgbox(text, buttons, title);
}

inline QString inputbox(const QString& prompt, const QString& title = defaultTitle, const QString& defaultText = {})
{
    return current().inputbox(prompt, title, defaultText);
}

inline std::optional<uint32_t> colour(uint32_t initial)
{
    return current().colour(initial);
}

inline std::optional<FontChoice> font(const FontChoice& initial)
{
    return current().font(initial);
}

// False, after telling the user, for a name that Brisela's settings and lists cannot keep
// (textfile::isStorableText): one that is not UTF-8, which Qt reads with replacement characters so
// that it no longer names the folder or file on disk, or one that holds a control character.
bool storableOrTold(const QString& name);

// False, after telling the user, when what was typed in the box captioned `caption` cannot be kept
// in the file named `store` (textfile::isStorableText): the message names the box and what is
// wrong with the text in it.
bool storableInBoxOrTold(const QString& caption, const QString& typed, const QString& store);

// Tells the user that `what` was not saved because the file at `path` could not be written, with
// the system's reason when there is one. The writers leave an old file whole.
void tellNotSaved(const QString& what, const QString& path, const QString& reason = {});

// The pickers refuse such a name where it is picked: the caller sees a cancel and keeps what it had.
inline QString folder(const QString& title, const QString& startFolder)
{
    const QString picked = current().folder(title, startFolder);
    return storableOrTold(picked) ? picked : QString();
}

inline QString openFile(const QString& title, const QString& startFolder, const QString& filter)
{
    const QString picked = current().openFile(title, startFolder, filter);
    return storableOrTold(picked) ? picked : QString();
}

} // namespace dialogs
