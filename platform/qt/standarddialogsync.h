#pragma once

#include <QDialog>

#include "platform/pm/pmwin.h"

namespace pm::qt {

// A standard dialog's Qt window follows its core window's visibility, but is not shown again
// once the user has answered it: the core hides the window only after the answer arrives.
void SyncStandardDialog(QDialog* dialog, HWND hwnd, bool answered, unsigned changes);

}  // namespace pm::qt
