/*
 * Holds the texts that are shown in message boxes, looked up by the IDMSG_ constants rather than
 * by position, so gaps in the numbering, such as 4 to 10, do no harm.
 */
#pragma once
// The message table. Some sentences are followed by two spaces, as the messages were written.

#include "platform/pm/resource.h"
#include "resources/ids.h"

namespace res {

// Wording and buttons belong together: IDMSG_DELETECARD, for one, is shown with Yes and No, so it
// has to remain a question that Yes agrees to. Long texts are split into adjacent literals that
// the compiler joins without adding anything, so the space at a break must be inside one of the
// pieces, as in "9517, or " before "9518". Keep "%1" when rewording the four messages that have
// it, since without it the user would not learn which file is meant.
inline constexpr StringDef kMessages[] = {
    {IDMSG_INITFAILED, "Initialization failed."},
    {IDMSG_MAINWINCREATEFAILED, "Failed to create main window."},
    {IDMSG_CANNOTOPENINPUTFILE, "Cannot open input file."},
    {IDMSG_CANNOTOPENOUTPUTFILE, "Cannot open output file."},
    {IDMSG_HELPLOADERROR, "Failed to load help manager."},
    {IDMSG_CANNOTLOADSTRING, "Failed to load string."},
    {IDMSG_HELPDISPLAYERROR, "Failed to display help panel."},
    {IDMSG_CANNOTLOADEXITLIST, "Cannot load Exit List processor."},
    {IDMSG_OVERWRITEFILE, "The file exists.  Do you want to overwrite it?"},
    {IDMSG_UNDOFAILED, "Failed to Undo."},
    {IDMSG_YOURTUTORIAL, "Your tutorial can replace this message."},
    {IDMSG_FONTNOTCOMPLIANT,
     "The font selected is not compliant with the ISO 9241 standard on the 9515, 9517, or "
     "9518 displays."},
    {IDMSG_FONTNOTTESTED,
     "The font selected is not tested for compliance with the ISO 9241 standard."},
    {IDMSG_SAVECHANGES, "The file has changed.  Do you want to save it?"},
    {IDMSG_DELETECARD, "Delete the current card?"},
    {IDMSG_DECKFULL, "Cannot insert card.  The database for this file is full."},
    {IDMSG_NOCURRENTCARD, "There is no current card to print."},
    {IDMSG_NOPRINTER,
     "Cannot print.  There is no printer: no print spooler (lp) and no printer port."},
    {IDMSG_CANNOTOPENPRINTER, "Cannot print.  The printer cannot be opened."},
    {IDMSG_PRINTREFUSED,
     "Cannot print.  The printer did not take the text; check that a default printer is set "
     "up."},
    {IDMSG_RESTORERECOVERY,
     "Changes that were not saved were kept when Tessary last ended.  Do you want to restore "
     "them?"},
    // "%1" stands for the file's name.
    {IDMSG_FILECHANGED,
     "The file %1 has been changed by another program.  Do you want to overwrite it?"},
    {IDMSG_FILEINUSE, "The file %1 is already open in another copy of Tessary."},
    {IDMSG_NOTACARDFILE, "The file %1 is not a card file."},
    {IDMSG_NOTAFILE, "%1 is not a regular file.  Cards can be kept only in a regular file."},
    {IDMSG_CHARSLEFTOUT,
     "Some of the pasted characters cannot be kept on a card and were left out."},
};

}  // namespace res
