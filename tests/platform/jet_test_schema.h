#pragma once
// A small catalogue for the record-access tests: the column kinds the program relies on.

#include <QString>

inline const QString jetTestSchema = QStringLiteral(
    "CREATE TABLE songs (ID INTEGER PRIMARY KEY AUTOINCREMENT, Path TEXT, Album TEXT, Artist TEXT,"
    " Track TEXT, TrackNo INTEGER, Probability TEXT);"
    "CREATE TABLE opts (folders TEXT, formtext TEXT, formcolor TEXT);");
