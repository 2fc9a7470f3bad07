#include "platform/qt/helpwindowmirror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/cp437.h"
#include "platform/qt/helphtml.h"
#include "platform/qt/mirrorhost.h"

namespace pm::qt {

namespace {

// Closing the window by its title bar or with Esc dismisses it in the core, which hides it.
class HelpFrame : public QWidget {
 public:
  explicit HelpFrame(HWND hwnd) : QWidget(nullptr, Qt::Window), hwnd_(hwnd) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    post::HelpClose(hwnd_);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      post::HelpClose(hwnd_);
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  HWND hwnd_;
};

}  // namespace

HelpWindowMirror::HelpWindowMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {}

void HelpWindowMirror::build() {
  const HWND hwnd = this->hwnd();
  window_ = new HelpFrame(hwnd);
  window_->setObjectName(QStringLiteral("helpWindow"));
  // Whether it takes the keyboard when shown is the core's choice (its active window).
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
  // The keyboard starts in the page: the arrows scroll it, Tab goes from link to link.
  window_->setFocusProxy(browser_);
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
  const bool visible = (view::StyleOf(hwnd()) & WS_VISIBLE) != 0;
  if (window_ == nullptr) {
    if (!visible) return;
    build();
    changes = ~0u;
  }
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
  if ((changes & kChangeVisibility) && visible != window_->isVisible())
    window_->setVisible(visible);
  if ((changes & (kChangeVisibility | kChangeOrder)) && visible) {
    // The core's order, not every change of it: a window activated in its place goes on top.
    if (WinQueryWindow(HWND_DESKTOP, QW_TOP) == hwnd()) window_->raise();
    const HWND active = WinQueryActiveWindow(HWND_DESKTOP);
    if (active == hwnd()) {
      window_->activateWindow();
    } else if (QWidget* keeps = host().widgetOf(active);
               keeps != nullptr && (changes & kChangeVisibility)) {
      // Some platforms activate every window shown all the same: the keyboard stays where the
      // core has it.
      keeps->window()->activateWindow();
    }
  }
}

}  // namespace pm::qt
