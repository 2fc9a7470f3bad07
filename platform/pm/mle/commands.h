#pragma once
// The MLE's clipboard and undo commands, shared by its messages and its keys. Each tells the
// driver what changed and returns what the message returns.

#include "platform/pm/mle/mle.h"

namespace pm {

ULONG MleCut(Mle& mle);    // bytes moved to the clipboard; 0 when nothing is selected
ULONG MleCopy(Mle& mle);   // bytes copied; an empty selection leaves the clipboard alone
ULONG MlePaste(Mle& mle);  // bytes inserted
// A middle click: the cursor goes to the position and the primary selection is pasted there.
ULONG MlePasteSelectionAt(Mle& mle, IPT at);
// The user's selection becomes the primary selection.
void MleOfferSelection(const Mle& mle);
BOOL MleClear(Mle& mle);
BOOL MleUndo(Mle& mle);
// Types bytes at the cursor as the user does; the alarm sounds when not all of them fit.
ULONG MleType(Mle& mle, std::string_view bytes);

}  // namespace pm
