#pragma once
// A jukebox queue laid out for a test: each entry's text and the file it plays, in both lists.

#include "jukebox/core/ui/form1.h"

#include <vector>

struct QueueEntry {
    QString text, path;
};

inline void setQueue(Form1& form, const std::vector<QueueEntry>& entries)
{
    form.List2->clear();
    form.playlist.clear();
    for (const QueueEntry& e : entries) {
        form.List2->addItem(e.text);
        form.playlist << e.path;
    }
}
