#pragma once
// Stream output to a named device, as the C library opens one by name. The only device is
// "lpt1" (any letter case, with or without a trailing colon): the first printer. Where its text
// goes, and which bytes end a line there:
//
//   TESSARY_PRINTER set and not empty   that device or file, opened for writing from its start;
//                                       lines end in a line feed, as written
//   else `lp` found on PATH             the print spooler, run without a shell and fed the text on
//                                       its standard input; lines end in a line feed
//   else /dev/lp0 writable              the raw parallel port; each line feed goes out as a
//                                       carriage return and a line feed, as printers expect
//   else                                the device cannot be opened
//
// A device that cannot be opened gives a null stream and one line on standard error saying why.
// Closing a spooler stream closes its input and then waits for the spooler to end.

#include <cstdio>

#include "platform/os/os2def.h"

// The stream, closed with fclose; null when the device cannot be opened. `mode` is "w" (or "a",
// "wt", "at"): devices are written, never read.
std::FILE* OpenDeviceStream(PCSZ name, PCSZ mode);
