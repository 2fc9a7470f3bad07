#pragma once
// The state of one MLE window (WC_MLE). Drivers and the test automation read it through FindMle
// on the UI thread; they change it only through the window procedure (mle/input.h).
//
// - A driver shows the text only while refreshEnabled() and the window's update are both on;
//   either switching reaches Driver::changed as kChangeUpdate. Refresh is a switch, not a count:
//   one MLM_ENABLEREFRESH ends any number of MLM_DISABLEREFRESH, and it invalidates the window.
// - Every import and export format (MLM_FORMAT) behaves as MLFIE_NOTRANS: the bytes go in and
//   out as they are, a line break being one line-feed byte.
// - MLM_EXPORT copies at most *count bytes, never more than the import-export buffer's size,
//   from *ipt, without a terminating zero; it advances *ipt and lowers *count by the number
//   copied, which it returns. Each export writes from the start of the buffer.
// - MLM_IMPORT inserts at *ipt at most count bytes, never more than the buffer's size, cut to
//   what the text limit leaves room for, and advances *ipt by the number inserted, which it
//   returns. A paste or the user's typing is likewise cut to what fits (the alarm sounds when
//   something was cut). An insertion point outside the text makes both give 0.
// - MLM_SETTEXTLIMIT below the length of the text in the window is refused (FALSE): the text
//   is never cut behind the user's back. The default limit is MleText::kDefaultLimit.
// - The window text (WinSetWindowText, WinQueryWindowText) is the whole text; setting it is a
//   load like MLM_IMPORT (see mle/editor.h for undo and the changed flag).

#include "platform/pm/mle/editor.h"
#include "platform/pm/pmgpi.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class Mle : public WindowObject {
 public:
  Mle(HWND hwnd, ULONG style);

  HWND hwnd() const { return hwnd_; }
  const MleEditor& editor() const { return editor_; }
  MleEditor& editor() { return editor_; }
  const std::string& text() const { return editor_.text().text(); }
  IPT anchor() const { return editor_.text().anchor(); }
  IPT cursor() const { return editor_.text().cursor(); }
  ULONG limit() const { return editor_.text().limit(); }
  bool changedFlag() const { return editor_.changed(); }
  LONG textColor() const { return editor_.textColor(); }
  LONG backColor() const { return editor_.backColor(); }
  bool refreshEnabled() const { return refresh_; }
  bool readOnly() const { return readOnly_; }
  ULONG format() const { return format_; }
  const FATTRS& font() const { return font_; }
  bool hasFont() const { return hasFont_; }
  // WM_PAINT messages that reached the MLE's own procedure.
  unsigned long paintCount() const { return paints_; }
  ULONG style() const { return style_; }

  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool setFormat(ULONG format);
  void setImportExport(PVOID buffer, ULONG size);
  ULONG exportText(PIPT at, PULONG count) const;
  ULONG importText(PIPT at, ULONG count);
  void setFont(const FATTRS& font);
  void setRefresh(bool on);
  void painted() { ++paints_; }

  // Tells the driver about a change.
  void changed(unsigned what) const;

 private:
  HWND hwnd_;
  ULONG style_;
  MleEditor editor_;
  bool refresh_ = true;
  bool readOnly_ = false;
  ULONG format_ = MLFIE_CFTEXT;
  PBYTE buffer_ = nullptr;
  ULONG bufferSize_ = 0;
  FATTRS font_{};
  bool hasFont_ = false;
  unsigned long paints_ = 0;
};

// The MLE of a window, or nullptr when it is none. UI thread only.
const Mle* FindMle(HWND hwnd);

}  // namespace pm
