#pragma once
// A static text just before an entry field, a combination box or an MLE in a dialog labels it:
// assistive technology names the control by the label's text.

#include "platform/pm/pmwin.h"

namespace pm::qt {

class MirrorHost;

// Names the control after the static text, if the text labels one that has a widget.
void NameControlAfterLabel(HWND label, const MirrorHost& host);

}  // namespace pm::qt
