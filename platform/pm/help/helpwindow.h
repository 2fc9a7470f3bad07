#pragma once
// The help window (WC_HELPWINDOW): the help instance that WinCreateHelpInstance makes, a
// top-level core window that is hidden until it shows something. A driver shows its state:
// the title, and the panel, the contents (the library's panels in order) or the index. The
// user's moves come back to it as HM_DISPLAY_HELP (a link), HM_HELP_CONTENTS, HM_HELP_INDEX,
// HM_DISMISS_WINDOW (close), HelpGoBack and HelpGoForward, on the UI thread.
//
// Every page shown goes on a history, so Back returns through the pages in the order seen;
// Forward retraces the pages Back left, until a page other than the one shown is turned to.

#include <memory>
#include <string>
#include <vector>

#include "platform/pm/help/library.h"
#include "platform/pm/resource.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

enum class HelpView { kNothing, kPanel, kContents, kIndex };

// The help window's own panel on using help, shown for HM_DISPLAY_HELP with panel 0.
const HelpPanel& UsingHelpPanel();

class HelpWindow : public WindowObject {
 public:
  HelpWindow(HWND hwnd, std::shared_ptr<const HelpLibrary> library, std::string title);

  HWND hwnd() const { return hwnd_; }
  const std::string& title() const { return title_; }
  const HelpLibrary& library() const { return *library_; }
  bool showPanelIds() const { return showPanelIds_; }
  HelpView view() const { return current_.view; }
  // The panel shown while the view is kPanel: a library panel or UsingHelpPanel().
  const HelpPanel* panel() const;
  bool canGoBack() const { return !history_.empty(); }
  bool canGoForward() const { return !forward_.empty(); }

  const HelpTableDef* helpTable() const { return table_; }
  HMODULE helpTableModule() const { return tableModule_; }
  void setHelpTable(const HelpTableDef* table, HMODULE module) {
    table_ = table;
    tableModule_ = module;
  }
  HWND activeWindow() const { return active_; }
  void setActiveWindow(HWND hwnd) { active_ = hwnd; }
  // The window that was active before the help window took the keyboard; it has it back when
  // the help window is put away.
  HWND keyboardFrom() const { return keyboardFrom_; }
  void setKeyboardFrom(HWND hwnd) { keyboardFrom_ = hwnd; }

  // False when the library has no such panel; 0 is the help window's own panel on using help.
  bool showPanel(USHORT id);
  void showContents();
  void showIndex();
  bool goBack();
  bool goForward();
  void setTitle(std::string title);
  void setShowPanelIds(bool show);
  void setLibrary(std::shared_ptr<const HelpLibrary> library);

 private:
  struct Page {
    HelpView view = HelpView::kNothing;
    USHORT panel = 0;
    bool operator==(const Page&) const = default;
  };
  void go(Page page);
  // Back or forward: the page shown goes on `to`, the last of `from` is shown.
  bool retrace(std::vector<Page>& from, std::vector<Page>& to);
  void changed(unsigned what) const;

  HWND hwnd_;
  std::shared_ptr<const HelpLibrary> library_;
  std::string title_;
  bool showPanelIds_ = false;
  HWND keyboardFrom_ = NULLHANDLE;
  Page current_;
  std::vector<Page> history_;
  std::vector<Page> forward_;
  const HelpTableDef* table_ = nullptr;
  HMODULE tableModule_ = NULLHANDLE;
  HWND active_ = NULLHANDLE;
};

// The help window's state, for drivers and tests on the UI thread; null for any other window.
HelpWindow* FindHelpWindow(HWND hwnd);

// Back to the page shown before; false when there is none. The help window stays as it is.
bool HelpGoBack(HWND hwnd);
// On to the page Back left; false when there is none.
bool HelpGoForward(HWND hwnd);

MRESULT HelpWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void RegisterHelpWindowClass();

}  // namespace pm
