// Another copy of the program ripping, as far as the album folder goes: takes the folder's lock,
// says how that went on a line of its own and keeps the lock until its input ends.
#include "jukebox/ripping/folder_lock.h"

#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    using State = ripping::FolderLock::State;
    const ripping::FolderLock lock(QFile::decodeName(argv[1]));
    const State state = lock.state();
    std::puts(state == State::Held ? "held" : state == State::HeldElsewhere ? "held elsewhere" : "not held");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
