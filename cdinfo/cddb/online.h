#pragma once
// Whether this machine has a way out: an interface that is up and running, is not the loopback one
// and has an address. BRISELA_ONLINE=1 or 0 answers in its place (a test machine has only loopback).

namespace tolvane {

bool machineIsOnline();

} // namespace tolvane
