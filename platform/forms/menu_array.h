#pragma once
// Menu items made at run time, as an array whose item 0 is the design's. Captions show
// "&" as itself; the raw text rides along as the item's data for the handlers.

#include <QAction>
#include <QMenu>
#include <functional>
#include <vector>

namespace forms {

// Removes every item above the design's item 0.
void unloadRunTimeItems(std::vector<QAction*>& items);

// Loads item `index` into the array; indices without an item stay null, so item
// numbers keep the meaning the handlers give them.
QAction* loadItem(QMenu* menu, std::vector<QAction*>& items, size_t index, const QString& caption, const char* name);

// The raw caption of item `index` ("&" as itself); a null text when the array has no item there.
QString itemCaption(const std::vector<QAction*>& items, int index);

// Runs handler with the item's index whenever an item of the array in `menu` is chosen, for the
// items loaded now and those loaded later. Items of other arrays in its submenus are left alone.
// The handler runs from the event loop once the menu has closed, so it may rebuild the array,
// chosen item included. The array must live as long as `context`.
void onItemChosen(QMenu* menu, const std::vector<QAction*>& items, QObject* context,
                  std::function<void(int index)> handler);

} // namespace forms
