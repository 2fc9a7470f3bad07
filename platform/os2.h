#pragma once
// Everything the program's own code sees of the platform.

#include "platform/os/dosfile.h"
#include "platform/os/dosproc.h"
#include "platform/os/os2def.h"
#include "platform/os/prf.h"
#include "platform/pm/pmbook.h"
#include "platform/pm/pmgpi.h"
#include "platform/pm/pmhelp.h"
#include "platform/pm/pmmle.h"
#include "platform/pm/pmstddlg.h"
#include "platform/pm/pmwin.h"
#include "platform/pm/resource.h"
