/*
 * Moves a help window between pages: the one shown, a stack for Back and a stack for Forward. New
 * pages pass through go(), while goBack() and goForward() share retrace() with the stacks swapped.
 * A page holds a panel number, not a pointer, so panel() looks it up in the current library at
 * each call. State changes first; the driver is told afterwards.
 */
#include "platform/pm/help/helpwindow.h"

#include "platform/driver/driver.h"

namespace pm {

const HelpPanel& UsingHelpPanel() {
  // Built once, on the first call, so the address handed out stays good. Its id keeps the default
  // 0, the number that showPanel() and panel() reserve for it.
  static const HelpPanel panel = [] {
    HelpPanel p;
    p.title = "Using help";
    auto say = [&](bool item, const char* text) { p.body.push_back({item, {{text, 0}}}); };
    say(false,
        "This window shows help. Each panel explains one window, command or subject; the "
        "title bar names the panel you are reading.");
    say(true, "Underlined words are links: choose one to read the panel it names.");
    say(true, "Back returns to the panel you read before, as often as you like.");
    say(true, "Contents lists every panel of the help in a sensible order.");
    say(true, "Index lists the subjects alphabetically; choose one to read about it.");
    say(true, "Close puts the help window away; it opens again where you ask for help.");
    say(false,
        "Press F1 in any window of the program for help on the window or the menu item you are "
        "using. The Help menu opens the general help, the keys, the index and this panel.");
    return p;
  }();
  return panel;
}

HelpWindow::HelpWindow(HWND hwnd, std::shared_ptr<const HelpLibrary> library, std::string title)
    : hwnd_(hwnd), library_(std::move(library)), title_(std::move(title)) {}

const HelpPanel* HelpWindow::panel() const {
  if (current_.view != HelpView::kPanel) return nullptr;
  return current_.panel == 0 ? &UsingHelpPanel() : library_->find(current_.panel);
}

void HelpWindow::changed(unsigned what) const {
  CurrentDriver().changed(hwnd_, what);
}

void HelpWindow::go(Page page) {
  // Asking again for the page shown leaves both stacks alone, so a repeated request costs no extra
  // Back.
  if (page != current_) {
    // The empty starting page stays off the history, so Back cannot lead to it.
    if (current_.view != HelpView::kNothing) history_.push_back(current_);
    forward_.clear();
    current_ = page;
  }
  changed(kChangeContents);
}

bool HelpWindow::showPanel(USHORT id) {
  if (id != 0 && library_->find(id) == nullptr) return false;
  go({HelpView::kPanel, id});
  return true;
}

void HelpWindow::showContents() {
  go({HelpView::kContents, 0});
}
void HelpWindow::showIndex() {
  go({HelpView::kIndex, 0});
}

bool HelpWindow::retrace(std::vector<Page>& from, std::vector<Page>& to) {
  if (from.empty()) return false;
  // With history 1, 2 and page 3 shown, Back leaves history 1, shows 2 and puts 3 on the forward
  // stack.
  to.push_back(current_);
  current_ = from.back();
  from.pop_back();
  changed(kChangeContents);
  return true;
}

bool HelpWindow::goBack() {
  return retrace(history_, forward_);
}

bool HelpWindow::goForward() {
  return retrace(forward_, history_);
}

void HelpWindow::setTitle(std::string title) {
  title_ = std::move(title);
  changed(kChangeText);
}

void HelpWindow::setShowPanelIds(bool show) {
  showPanelIds_ = show;
  changed(kChangeContents);
}

void HelpWindow::setLibrary(std::shared_ptr<const HelpLibrary> library) {
  library_ = std::move(library);
  // Old pages carry panel numbers of the replaced library, which the new one may lack or use for
  // another panel.
  history_.clear();
  forward_.clear();
  current_ = {};
  changed(kChangeContents);
}

HelpWindow* FindHelpWindow(HWND hwnd) {
  return GetWindowObjectAs<HelpWindow>(hwnd);
}

bool HelpGoBack(HWND hwnd) {
  HelpWindow* help = FindHelpWindow(hwnd);
  return help != nullptr && help->goBack();
}

bool HelpGoForward(HWND hwnd) {
  HelpWindow* help = FindHelpWindow(hwnd);
  return help != nullptr && help->goForward();
}

}  // namespace pm
