#pragma once
// Shows the help window: its title and the panel, contents or index it shows, with links, and
// buttons for the contents, the index, back and forward. The user's moves go to the core's help
// window (HM_DISPLAY_HELP for a link, HM_HELP_CONTENTS, HM_HELP_INDEX, back, close); forward
// retraces the pages left by back, which the driver remembers until the user goes elsewhere.

#include <vector>

#include "platform/pm/help/helpwindow.h"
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

  struct Page {
    HelpView view = HelpView::kNothing;
    USHORT panel = 0;
    bool operator==(const Page&) const = default;
  };

 private:
  void go(Page page);  // the user's move to a page
  void back();
  void forward();
  Page shown() const;

  QWidget* window_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* forwardButton_ = nullptr;
  std::vector<Page> forward_;
  Page last_;
  bool retracing_ = false;  // a back or forward is on its way to the core
};

}  // namespace pm::qt
