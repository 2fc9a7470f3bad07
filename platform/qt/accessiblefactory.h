#pragma once
// Makes Qt's accessibility ask this driver for the widgets it draws by hand.

namespace pm::qt {

void InstallAccessibleFactory();

}  // namespace pm::qt
