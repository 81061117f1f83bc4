#pragma once
// Menu items made at run time, as an array whose item 0 is the design's. Captions show
// "&" as itself; the raw text rides along as the item's data for the handlers.

#include <QAction>
#include <QMenu>
#include <vector>

namespace forms {

// Removes every item above the design's item 0.
void unloadRunTimeItems(std::vector<QAction*>& items);

// Loads item `index` into the array; indices without an item stay null, so item
// numbers keep the meaning the handlers give them.
QAction* loadItem(QMenu* menu, std::vector<QAction*>& items, size_t index, const QString& caption, const char* name);

} // namespace forms
