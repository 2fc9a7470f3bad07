#pragma once
// The program's menu bar, built from its own menu resource as plain Qt menus.

#include <QMenuBar>
#include <functional>

namespace baseline {

// Adds every menu and item of the program's menu bar; `command` gets the chosen item's id.
void AddProgramMenus(QMenuBar* bar, const std::function<void(unsigned)>& command);

}  // namespace baseline
