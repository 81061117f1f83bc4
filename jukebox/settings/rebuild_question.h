#pragma once
// The question asked before a rebuild drops the catalogued albums its scan did not find.

#include <QString>
#include <QStringList>

namespace libraryscan {

// The question for the folders of the albums a rebuild would drop (libraryscan::notFound), not
// empty. It names the first album that has a folder; a record without one is counted, never named.
QString rebuildQuestion(const QStringList& missing);

} // namespace libraryscan
