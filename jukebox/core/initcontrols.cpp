#include "jukebox/core/module1.h"

#include <cstdlib>
#include <sys/prctl.h>

namespace Module1 {
namespace {

// Runs after main returns, while the process tears its libraries down: a fault from
// here on ends the process without a core dump for the crash reporter to pick up.
void quietTeardown()
{
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace

void initcontrols()
{
    static bool armed = false;
    if (!armed)
        armed = std::atexit(quietTeardown) == 0;
}

} // namespace Module1
