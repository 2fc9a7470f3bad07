#pragma once
// Choosing the notes font in the standard font dialog.

#include "platform/os2.h"

void ChooseNotesFont();
void ComputeOutlineFontSize(FIXED pointSize, PFATTRS attrs);
// The message warning about the font's ISO 9241 compliance (29 or 28), or 0 for none.
ULONG IsoComplianceWarning(const FONTMETRICS* metrics);
void QueryFontMetrics(PFATTRS attrs, PFONTMETRICS metrics);
