#pragma once
// Shows the help window: its title and the panel, contents or index it shows, with links, and
// buttons for the contents, the index, back and forward. The user's moves go to the core's help
// window, which keeps the pages back and forward lead to.

#include "platform/driver/view.h"
#include "platform/qt/windowmirror.h"

class QTextBrowser;
class QPushButton;

namespace pm::qt {

class HelpWindowMirror : public WindowMirror {
 public:
  HelpWindowMirror(HWND hwnd, MirrorHost& host);
  QWidget* widget() const override { return window_; }
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  // The window is made when it is first shown: most sessions never open help, and its widgets
  // would cost the start-up a millisecond.
  void build();

  struct Page {
    HelpView view = HelpView::kNothing;
    const HelpPanel* panel = nullptr;
    bool operator==(const Page&) const = default;
  };

  QWidget* window_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* forwardButton_ = nullptr;
  Page last_;  // the page the browser shows
};

}  // namespace pm::qt
