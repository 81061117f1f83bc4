#pragma once
// Times as a player shows them: "m:ss", or "h:mm:ss" from an hour on.

#include <QString>

namespace media {

QString clockText(double seconds);

} // namespace media
