// The notes editor's mirror of an MLE: the core's edits reach the widget's document as edits, the
// two texts stay equal, and the scroll bar repaints only when its range changes. The core runs on
// the test's thread (its UI thread) with the Qt driver on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/pm/mle/input.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/pmmle.h"
#include "platform/qt/cp437.h"
#include "tests/qt/paintcounter.h"
#include "tests/qt/qtcoretest.h"

namespace {

using testing_qt::PaintCounter;

// One contentsChange of the document.
struct DocumentChange {
  int at;
  int removed;
  int added;
  bool operator==(const DocumentChange&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DocumentChange& c) {
  return out << "{" << c.at << ", " << c.removed << ", " << c.added << "}";
}

// Where two images of one size differ first, or empty when they are the same.
std::string FirstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QStringLiteral("at %1,%2: %3 for %4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 8, 16)
            .arg(b.pixel(x, y), 8, 16)
            .toStdString();
  return {};
}

// The threads of Qt's own pool, which its raster engine blends large fills on.
int QtPoolThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name == "Thread (pooled)") ++count;
  }
  return count;
}

// A frame whose client holds an MLE as the notes editor's (a border, a vertical scroll bar, the
// notes' 490-byte limit), with the focus, shown by the Qt driver.
class NotesMirror : public testing_qt::QtCoreTest {
 protected:
  void SetUp() override {
    QtCoreTest::SetUp();
    showFrame();
    mle = WinCreateWindow(client, WC_MLE, "", WS_VISIBLE | MLS_BORDER | MLS_VSCROLL, 0, 0, 300, 200,
                          client, HWND_TOP, 2, nullptr, nullptr);
    ASSERT_NE(mle, NULLHANDLE);
    WinSendMsg(mle, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), MPVOID);
    WinSendMsg(mle, MLM_SETTEXTLIMIT, MPFROMLONG(490), MPVOID);
    WinSetFocus(HWND_DESKTOP, mle);
    settle();
    editor = qobject_cast<QPlainTextEdit*>(widgetFor(mle));
    ASSERT_NE(editor, nullptr);
    QObject::connect(editor->document(), &QTextDocument::contentsChange,
                     [this](int at, int removed, int added) {
                       changes.push_back({at, removed, added});
                     });
  }

  // A program's load of the notes, as a page turn makes it: refresh off, the old text cleared,
  // the new one imported, refresh on.
  void load(std::string notes) {
    WinSendMsg(mle, MLM_DISABLEREFRESH, MPVOID, MPVOID);
    settle();
    ULONG length = LONGFROMMR(WinSendMsg(mle, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
    WinSendMsg(mle, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(length));
    WinSendMsg(mle, MLM_CLEAR, MPVOID, MPVOID);
    WinSendMsg(mle, MLM_SETIMPORTEXPORT, MPFROMP(notes.data()),
               MPFROMLONG(static_cast<ULONG>(notes.size())));
    IPT at = 0;
    WinSendMsg(mle, MLM_IMPORT, MPFROMP(&at), MPFROMLONG(static_cast<ULONG>(notes.size())));
    WinSendMsg(mle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
  }
  void select(IPT anchor, IPT cursor) { pm::SelectMleText(mle, anchor, cursor); }
  void type(std::string_view bytes) { pm::TypeMleText(mle, bytes); }
  void press(USHORT virtualKey, USHORT modifiers = 0) {
    pm::PressMleKey(mle, virtualKey, modifiers);
  }
  const pm::Mle& core() const { return *pm::FindMle(mle); }
  // The core's text as the document holds it (a line break for a carriage return too), and the
  // document's, in UTF-8.
  std::string coreText() const {
    return pm::qt::Cp437::instance().toUnicode(core().text()).replace(u'\r', u'\n').toStdString();
  }
  std::string shown() const { return editor->toPlainText().toStdString(); }
  std::vector<DocumentChange> changesOf(const std::function<void()>& action) {
    changes.clear();
    action();
    settle();
    return changes;
  }

  HWND mle = NULLHANDLE;
  QPlainTextEdit* editor = nullptr;
  std::vector<DocumentChange> changes;
};

TEST_F(NotesMirror, EachEditReachesTheDocumentAsOneChangeWhereItIsMade) {
  load("Ann Adams\n12 Elm Street");  // 23 bytes
  settle();
  ASSERT_EQ(shown(), coreText());
  struct Case {
    const char* name;
    std::function<void()> action;
    DocumentChange change;
  };
  const Case cases[] = {
      {"a character typed at the end",
       [&] {
         select(23, 23);
         type("x");
       },
       {23, 0, 1}},
      {"at the start",
       [&] {
         select(0, 0);
         type("y");
       },
       {0, 0, 1}},
      {"in the middle",
       [&] {
         select(5, 5);
         type("z");
       },
       {5, 0, 1}},
      {"Enter", [&] { press(VK_NEWLINE); }, {6, 0, 1}},
      {"Backspace", [&] { press(VK_BACKSPACE); }, {6, 1, 0}},
      {"Delete", [&] { press(VK_DELETE); }, {6, 1, 0}},
      {"a cut",
       [&] {
         select(1, 4);
         press(VK_DELETE, KC_SHIFT);
       },
       {1, 3, 0}},
      {"a paste over a selection",
       [&] {
         select(0, 2);
         press(VK_INSERT, KC_SHIFT);
       },
       {0, 2, 3}},
      {"Backspace over a selection across lines",
       [&] {
         select(8, 13);
         press(VK_BACKSPACE);
       },
       {8, 5, 0}},
      {"the core's undo of it", [&] { press(VK_BACKSPACE, KC_ALT); }, {8, 0, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(changesOf(c.action), std::vector<DocumentChange>{c.change}) << c.name;
    EXPECT_EQ(shown(), coreText()) << c.name;
  }
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ann"));
  // The undo was the core's: the document keeps none of its own.
  EXPECT_FALSE(editor->document()->isUndoAvailable());
  EXPECT_FALSE(editor->document()->isRedoAvailable());
}

TEST_F(NotesMirror, TheDocumentShowsTheCoresTextAndSelectionAfterEveryEdit) {
  const std::string full(490, 'n');
  struct Step {
    const char* name;
    std::function<void()> action;
    bool wholeText;  // the document's text may be replaced whole (once)
  };
  const Step steps[] = {
      {"a page turn", [&] { load("Beth Baker\n77 Harbour Road\nPort Allen"); }, true},
      {"typing at the start",
       [&] {
         select(0, 0);
         type("Dr ");
       },
       false},
      {"in the middle",
       [&] {
         select(8, 8);
         type("-");
       },
       false},
      {"at the end",
       [&] {
         select(40, 40);
         type("!");
       },
       false},
      {"a new line",
       [&] {
         press(VK_NEWLINE);
         type("4 May");
       },
       false},
      {"a selection with shift and arrows", [&] { press(VK_LEFT, KC_SHIFT); }, false},
      {"typing over it", [&] { type("Y"); }, false},
      {"deleting across lines",
       [&] {
         select(5, 20);
         press(VK_DELETE);
       },
       false},
      {"the core's undo", [&] { press(VK_BACKSPACE, KC_ALT); }, false},
      {"and its redo", [&] { press(VK_BACKSPACE, KC_ALT); }, false},
      {"a backward selection", [&] { select(12, 2); }, false},
      {"the notes at their limit", [&] { load(full); }, true},
      {"typing into full notes",
       [&] {
         select(10, 10);
         type("abc");
       },
       false},
      {"a paste cut to the room a selection leaves",
       [&] {
         QApplication::clipboard()->setText(QStringLiteral("wxyz"));
         select(1, 3);
         press(VK_INSERT, KC_SHIFT);
       },
       false},
      {"a carriage return before a line feed", [&] { load("one\r\ntwo"); }, true},
      {"typing after it",
       [&] {
         select(8, 8);
         type("s");
       },
       false},
      {"more edits while frozen than the core keeps",
       [&] {
         WinSendMsg(mle, MLM_DISABLEREFRESH, MPVOID, MPVOID);
         settle();
         for (int i = 0; i < 12; ++i)
           type("k");
         WinSendMsg(mle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
       },
       true},
      {"an empty page", [&] { load(""); }, true},
  };
  for (const Step& step : steps) {
    const int before = editor->document()->characterCount();
    const std::vector<DocumentChange> made = changesOf(step.action);
    EXPECT_EQ(shown(), coreText()) << step.name;
    EXPECT_EQ(editor->textCursor().anchor(), core().anchor()) << step.name;
    EXPECT_EQ(editor->textCursor().position(), core().cursor()) << step.name;
    EXPECT_LE(made.size(), 1u) << step.name;
    if (!step.wholeText && !made.empty()) {
      EXPECT_FALSE(made[0].at == 0 && made[0].removed + 1 >= before) << step.name;
    }
    // Showing the core's state never feeds back into it.
    const std::string text = core().text();
    const IPT anchor = core().anchor();
    const IPT cursor = core().cursor();
    const ULONG undo = LONGFROMMR(WinSendMsg(mle, MLM_QUERYUNDO, MPVOID, MPVOID));
    EXPECT_TRUE(changesOf([] {}).empty()) << step.name;
    EXPECT_EQ(core().text(), text) << step.name;
    EXPECT_EQ(core().anchor(), anchor) << step.name;
    EXPECT_EQ(core().cursor(), cursor) << step.name;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(mle, MLM_QUERYUNDO, MPVOID, MPVOID)), undo) << step.name;
  }
  EXPECT_EQ(core().editor().text().length(), 0);
}

TEST_F(NotesMirror, TheScrollBarRepaintsOnlyWhenItsRangeChangesAndTheCursorStaysInView) {
  QScrollBar* bar = editor->verticalScrollBar();
  PaintCounter counter;
  bar->installEventFilter(&counter);
  load("Ann Adams\n12 Elm Street");
  settle();
  auto state = [bar] {
    return std::vector<int>{bar->minimum(), bar->maximum(), bar->pageStep(), bar->value()};
  };
  for (int key = 0; key < 60; ++key) {
    const std::vector<int> before = state();
    counter.paints = 0;
    // Mostly characters on a line; every third key a new line, which in time overflows the page.
    if (key % 3 == 2)
      press(VK_NEWLINE);
    else
      type("c");
    settle();
    if (state() == before) {
      EXPECT_EQ(counter.paints, 0) << "key " << key;
    }
    EXPECT_TRUE(editor->viewport()->rect().contains(editor->cursorRect())) << "key " << key;
  }
  EXPECT_GT(bar->maximum(), 0);  // the new lines overflowed the page
  EXPECT_EQ(shown(), coreText());
}

TEST_F(NotesMirror, TheScrollBarIsDrawnAsTheStyleDrawsItWithoutStartingQtsPaintThreads) {
  load(std::string(40, '\r'));  // a range, so that the slider is drawn too
  settle();
  ASSERT_GT(editor->verticalScrollBar()->maximum(), 0);
  // The editor's scroll bar has been drawn, far taller than one of Qt's threaded fills. (The
  // style's own drawing, below, does start them.)
  ASSERT_GT(editor->verticalScrollBar()->height(), 150);
  EXPECT_EQ(QtPoolThreads(), 0);

  const auto* banded = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(banded, nullptr);
  auto drawn = [](QStyle* style, QSize size) {
    QScrollBar bar(Qt::Vertical);
    if (style != nullptr) bar.setStyle(style);
    bar.resize(size);
    bar.setRange(0, 100);
    bar.setPageStep(20);
    bar.setValue(30);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    bar.render(&image);
    return image;
  };
  // Heights over a band, on a band's edge and just past it.
  for (int height : {60, 64, 65, 128, 129, 300, 301})
    EXPECT_EQ(
        FirstDifference(drawn(nullptr, {16, height}), drawn(banded->baseStyle(), {16, height})), "")
        << height << " rows";
}

}  // namespace
