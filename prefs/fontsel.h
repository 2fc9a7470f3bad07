#pragma once
// Choosing the notes font in the standard font dialog.

#include "platform/os2.h"

void ChooseNotesFont();
// The notes and tab font in effect: the one the user chose, kept in the profile, or until one is
// chosen the default face at the desktop's font size, which is never stored so that it keeps
// following the desktop.
void NotesFontInEffect(FIXED* pointSize, PFATTRS attrs);
void ComputeOutlineFontSize(FIXED pointSize, PFATTRS attrs);
// The message warning about the font's ISO 9241 compliance (29 or 28), or 0 for none.
ULONG IsoComplianceWarning(const FONTMETRICS* metrics);
void QueryFontMetrics(PFATTRS attrs, PFONTMETRICS metrics);
