#pragma once
// Stream output to a named device, as the C library opens one by name. The only device is
// "lpt1" (any letter case, with or without a trailing colon): the first printer. Where its text
// goes, and which bytes end a line there:
//
//   TESSARY_PRINTER set and not empty   that device or file, opened for writing from its start;
//                                       the text in UTF-8, lines ending in a line feed
//   else `lp` found on PATH             the print spooler, run without a shell with the job's
//                                       title and fed the text in UTF-8 on its standard input;
//                                       lines end in a line feed
//   else /dev/lp0 writable              the raw parallel port; the text's code page 437 bytes as
//                                       they are, each line feed going out as a carriage return
//                                       and a line feed, as printers expect
//   else                                the device cannot be opened
//
// A device that cannot be opened gives a null stream, errno saying why (ENODEV: there is no
// printer at all) and one line on standard error. Closing a spooler stream closes its input and
// then waits for the spooler to end; a spooler that refuses the job (no default queue) makes
// fclose fail.

#include <cstdio>

#include "platform/os/os2def.h"

// The stream, closed with fclose; null when the device cannot be opened. `mode` is "w" (or "a",
// "wt", "at"): devices are written, never read. The spooler shows `jobTitle` (code page 437, as
// the program's texts) as the job's name where one is given.
std::FILE* OpenDeviceStream(PCSZ name, PCSZ mode, PCSZ jobTitle = nullptr);
