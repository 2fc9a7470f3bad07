#pragma once
// The program's icon (icon resource 1, a scalable image) for its windows.

#include <QIcon>

namespace pm::qt {

QIcon AppIcon();

}  // namespace pm::qt
