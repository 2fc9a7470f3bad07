#include "platform/qt/helpwindowmirror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/appicon.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/helphtml.h"

namespace pm::qt {

namespace {

// Closing the window by its title bar dismisses it in the core, which hides it.
class HelpFrame : public QWidget {
 public:
  explicit HelpFrame(HWND hwnd) : QWidget(nullptr, Qt::Window), hwnd_(hwnd) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    post::HelpClose(hwnd_);
  }

 private:
  HWND hwnd_;
};

}  // namespace

HelpWindowMirror::HelpWindowMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {
  window_ = new HelpFrame(hwnd);
  window_->setObjectName(QStringLiteral("helpWindow"));
  window_->setWindowIcon(AppIcon());
  // It comes to the front without taking the keyboard from the window that asked for help.
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->resize(520, 440);
  auto* layout = new QVBoxLayout(window_);
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton(QStringLiteral("&Contents"), window_);
  auto* index = new QPushButton(QStringLiteral("&Index"), window_);
  backButton_ = new QPushButton(QStringLiteral("&Back"), window_);
  forwardButton_ = new QPushButton(QStringLiteral("&Forward"), window_);
  for (QPushButton* b : {contents, index, backButton_, forwardButton_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  browser_ = new QTextBrowser(window_);
  browser_->setOpenLinks(false);
  layout->addWidget(browser_);
  QObject::connect(contents, &QPushButton::clicked, window_, [hwnd] { post::HelpContents(hwnd); });
  QObject::connect(index, &QPushButton::clicked, window_, [hwnd] { post::HelpIndex(hwnd); });
  QObject::connect(backButton_, &QPushButton::clicked, window_, [hwnd] { post::HelpBack(hwnd); });
  QObject::connect(forwardButton_, &QPushButton::clicked, window_,
                   [hwnd] { post::HelpForward(hwnd); });
  QObject::connect(browser_, &QTextBrowser::anchorClicked, window_, [hwnd](const QUrl& url) {
    if (USHORT panel = PanelOfLink(url.toString())) post::HelpLink(hwnd, panel);
  });
}

void HelpWindowMirror::sync(unsigned changes) {
  const HelpWindow* help = view::HelpWindowOf(hwnd());
  if (help == nullptr) return;
  window_->setWindowTitle(Cp437::instance().toUnicode(help->title()));
  Page now{help->view(), help->panel()};
  if (now != last_) {
    last_ = now;
    switch (now.view) {
      case HelpView::kPanel:
        if (const HelpPanel* panel = help->panel())
          browser_->setHtml(PanelHtml(*panel, help->showPanelIds()));
        break;
      case HelpView::kContents:
        browser_->setHtml(ContentsHtml(help->library()));
        break;
      case HelpView::kIndex:
        browser_->setHtml(IndexHtml(help->library()));
        break;
      case HelpView::kNothing:
        browser_->clear();
        break;
    }
  }
  backButton_->setEnabled(help->canGoBack());
  forwardButton_->setEnabled(help->canGoForward());
  bool visible = (view::StyleOf(hwnd()) & WS_VISIBLE) != 0;
  if ((changes & kChangeVisibility) && visible != window_->isVisible()) {
    QWidget* working = QApplication::activeWindow();
    window_->setVisible(visible);
    // Some platforms activate every window shown all the same: the keyboard goes straight back.
    if (visible && working != nullptr && working != window_) working->activateWindow();
  }
  if ((changes & (kChangeVisibility | kChangeOrder)) && visible) window_->raise();
}

}  // namespace pm::qt
