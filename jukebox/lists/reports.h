#pragma once
// The two HTML reports, "top.htm" (the most played albums) and "albums.htm" (the albums of the
// current list), as the lines the browser gets. Album names are HTML-escaped; the page declares
// UTF-8, the encoding it is written in.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace reports {

struct Page {
    QString pageColour; // "#RRGGBB"
    QString backColour;
    QString textColour;
    QString date;        // the system's short date
    QString picturePath; // the picture at the top left, as a plain file path
};

// Most played first, at most 30, ending before the first album never played.
QByteArray topAlbums(const Page& page, const QString& databasePath);
QByteArray albumList(const Page& page, const QStringList& albums);

// Writes the report in place of any earlier one, creating its folder; false when it could not.
bool write(const QString& path, const QByteArray& bytes);

} // namespace reports
