// Random user actions with the worker running. After each one the deck must still be in order,
// every card must hold the notes typed on it, and the program must have settled (a deadlock would
// keep it from settling). Meant to run under ThreadSanitizer as well. TESSARY_STRESS_STEPS sets
// the number of actions; the full run of thousands has a test (and label) of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "base/shared.h"
#include "cards/cardtable.h"
#include "platform/driver/input.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/notebook/notebook.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

constexpr int kShortRun = 200;

using Model = std::map<std::string, std::string>;  // tab text -> notes

// What the user sees and what the deck holds, read at once on the UI thread.
struct Snapshot {
  bool permutation = true;
  bool ordered = true;
  Model notes;                    // the card table's
  std::vector<std::string> tabs;  // the notebook's pages front to back
  std::vector<ULONG> pages;
  std::string top;        // the tab text of the page on top
  std::string notesText;  // the notes MLE's text
};

Snapshot Look() {
  return Ask<Snapshot>([] {
    Snapshot seen;
    const pm::Notebook* book = pm::FindNotebook(hwndNotebook);
    for (const pm::NotebookPage& page : book->pages().pages()) {
      seen.tabs.push_back(page.tabText);
      seen.pages.push_back(page.id);
      if (page.id == book->topPage()) seen.top = page.tabText;
    }
    seen.notesText = pm::FindMle(hwndMle)->text();
    std::vector<bool> used(CARD_SLOTS, false);
    for (LONG k = 0; k < cardTable.count; ++k) {
      ULONG slot = cardTable.cards[k].sortOrder;
      if (slot >= static_cast<ULONG>(cardTable.count) || used[slot]) {
        seen.permutation = false;
        return seen;
      }
      used[slot] = true;
      const CardRecord& card = cardTable.cards[slot];
      if (k > 0 && CompareNoCase(cardTable.cards[cardTable.cards[k - 1].sortOrder].tabText,
                                 card.tabText) > 0)
        seen.ordered = false;
      seen.notes[card.tabText] = card.notes;
    }
    return seen;
  });
}

class Stress {
 public:
  explicit Stress(Scenario& s, unsigned seed) : s_(s), random_(seed) {}

  void run(int steps) {
    book_ = Notebook();
    mle_ = Notes();
    view_ = Look();
    for (int step = 0; step < steps; ++step) {
      act();
      SCOPED_TRACE("step " + std::to_string(step) + ", the last actions:" + log_);
      check();
      if (::testing::Test::HasFailure()) return;
    }
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string randomText() {
    static const char kBytes[] = "abcXYZ 019\n\x81\x94\xE1";
    std::string text;
    for (int i = pick(12); i >= 0; --i)
      text += kBytes[pick(sizeof kBytes - 1)];
    return text;
  }

  // Appends at the end of the notes the MLE shows, in one action, and returns what it took.
  // With a page to turn to first, the typing comes before that page's notes are loaded.
  std::string typeAtEnd(const std::string& text, ULONG turnTo = 0) {
    auto end = static_cast<IPT>(view_.notesText.size());
    ULONG fitted = 0;
    Act([&] {
      if (turnTo) pm::ClickNotebookTab(book_, turnTo);
      pm::SelectMleText(mle_, end, end);
      fitted = pm::TypeMleText(mle_, text);
    });
    return text.substr(0, fitted);
  }

  const std::string& top() const { return view_.top; }
  bool onACard() const { return model_.count(top()) != 0; }
  ULONG randomPage() { return view_.pages[pick(static_cast<int>(view_.pages.size()))]; }

  void answerSaveQuestionNo() {
    if (ShownMessageBox()) Answer(MBID_NO);
  }

  void note(const std::string& what) {
    log_ += "\n  " + what;
    if (log_.size() > 2000) log_.erase(0, log_.size() - 2000);
  }

  void act() {
    int action = pick(12);
    note(std::to_string(action) + " on top " + top());
    switch (action) {
      case 0:
      case 1:  // a tab, a divider's tab included
        if (!view_.pages.empty()) {
          ULONG page = randomPage();
          Act([&] { pm::ClickNotebookTab(book_, page); });
        }
        return;
      case 2:
        return pick(2) ? PageForward() : PageBack();
      case 3:
      case 4:
        if (onACard()) model_[top()] += typeAtEnd(randomText());
        return;
      case 5:  // a turn and typing at once, before the new page's notes are loaded
        if (onACard()) model_[top()] += typeAtEnd(randomText(), randomPage());
        return;
      case 6: {
        std::string tab = std::string(1, "aBcDeS"[pick(6)]) + std::to_string(next_++);
        std::string notes = randomText();
        InsertCardThroughDialog(tab, notes);
        if (model_.size() >= 19) {
          Answer(MBID_OK);
        } else {
          model_[tab] = notes;
        }
        return;
      }
      case 7:
        if (!onACard()) return;
        {
          std::string doomed = top();
          Choose(IDM_CARD_DELETE);
          Answer(MBID_YES);
          model_.erase(doomed);
        }
        return;
      case 8:
        Choose(IDM_FILE_NEW);
        answerSaveQuestionNo();
        model_.clear();
        file_.clear();
        return;
      case 9:
        if (file_.empty()) {
          file_ = s_.path("deck" + std::to_string(files_.size()));
          Choose(IDM_FILE_SAVEAS);
          PickFile(file_);
          if (ShownMessageBox()) Answer(MBID_YES);
        } else {
          Choose(IDM_FILE_SAVE);
        }
        files_[file_] = model_;
        return;
      case 10: {
        if (files_.empty()) return;
        auto it = files_.begin();
        std::advance(it, pick(static_cast<int>(files_.size())));
        Choose(IDM_FILE_OPEN);
        answerSaveQuestionNo();
        PickFile(it->first);
        file_ = it->first;
        model_ = it->second;
        return;
      }
      case 11:
        Choose(IDM_CARD_FIND);
        return;
    }
  }

  void check() {
    view_ = Look();
    ASSERT_TRUE(view_.permutation);
    EXPECT_TRUE(view_.ordered);
    Model seen = view_.notes;
    // The card on top may still have its edits in the notes MLE.
    if (onACard()) {
      EXPECT_EQ(view_.notesText, model_[top()]);
      seen[top()] = view_.notesText;
    }
    EXPECT_EQ(seen, model_);
    // Every card has its page.
    auto cardPages = std::count_if(view_.tabs.begin(), view_.tabs.end(),
                                   [&](const std::string& tab) { return model_.count(tab) != 0; });
    EXPECT_EQ(static_cast<std::size_t>(cardPages), model_.size());
  }

  Scenario& s_;
  std::mt19937 random_;
  Model model_;
  std::map<std::string, Model> files_;
  std::string file_;
  int next_ = 0;
  std::string log_;
  HWND book_ = NULLHANDLE;
  HWND mle_ = NULLHANDLE;
  Snapshot view_;
};

TEST(Stress, RandomUserActionsKeepTheDeckWhole) {
  Scenario s;
  const char* fixed = std::getenv("TESSARY_STRESS_SEED");
  unsigned seed = fixed ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device()();
  const char* steps = std::getenv("TESSARY_STRESS_STEPS");
  int actions = steps ? std::stoi(steps) : kShortRun;
  RecordProperty("seed", static_cast<int>(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  s.run({}, [&] {
    Stress(s, seed).run(actions);
    Close();
    if (ShownMessageBox()) Answer(MBID_NO);
  });
}

}  // namespace
}  // namespace scenario
