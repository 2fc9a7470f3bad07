#include "platform/pm/classes.h"

// Stand-ins until the control classes are merged in.
namespace pm {
void RegisterStandardClasses() {}
void RegisterNotebookClass() {}
void RegisterMleClass() {}
}  // namespace pm
