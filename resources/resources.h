#pragma once
// The program's resources as one set, installed as module 0 with WinSetResources before
// WinInitialize. Identifiers are in resources/ids.h.

#include "platform/pm/resource.h"

extern const ResourceSet tessaryResources;
