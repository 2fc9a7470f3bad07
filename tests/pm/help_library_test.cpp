/*
 * Follows a help library from text to use. HelpLibrary::Parse turns text into panels, paragraphs
 * with link spans and one sorted index, or gives no library and a reason. LoadHelpLibrary looks a
 * file up in the help folders, parses it and reports a failure as an HMERR_ code. The program's
 * own library is then parsed and held against the panel ids in the resources. The folder search
 * depends on TESSARY_HELP_PATH, which the whole process shares, so each test that searches sets or
 * clears it first.
 */
#include "platform/pm/help/library.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/pm/help/libraryload.h"
#include "platform/pm/pmhelp.h"
#include "resources/ids.h"
#include "tests/support/scratchdir.h"

namespace {

using pm::HelpLibrary;

// The sample gathers the lenient cases: CR LF line ends, a comment, an indented continuation line,
// a title with spaces around it, a link to a panel defined further down and index terms out of
// order.
constexpr const char* kSmall =
    "HELPLIB 1\r\n"
    "# a comment\n"
    ":panel 10 First panel\n"
    ":index zebra\n"
    ":index Apple\n"
    "One line\n"
    "  and the next, with [[20|a link]] inside.\n"
    "\n"
    "- an item with [[10|itself]]\n"
    "- another item\n"
    ":panel 20   Second  \n"
    ":index apple\n"
    "Text.\n";

TEST(HelpLibrary, ReadsPanelsParagraphsLinksAndIndex) {
  std::string error;
  auto library = HelpLibrary::Parse(kSmall, &error);
  ASSERT_TRUE(library) << error;
  ASSERT_EQ(library->panels().size(), 2u);
  const pm::HelpPanel* first = library->find(10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title, "First panel");
  // The blank line ends the first paragraph and each "- " starts another, so the second item needs
  // no blank line before it.
  ASSERT_EQ(first->body.size(), 3u);
  EXPECT_FALSE(first->body[0].listItem);
  // The two lines are joined by a single space, the indentation is dropped, and the link
  // contributes its words only.
  EXPECT_EQ(pm::ParagraphText(first->body[0]), "One line and the next, with a link inside.");
  // The link splits the paragraph in three: the text before it, the link itself and the text after
  // it.
  ASSERT_EQ(first->body[0].spans.size(), 3u);
  EXPECT_EQ(first->body[0].spans[1].text, "a link");
  EXPECT_EQ(first->body[0].spans[1].panel, 20);
  EXPECT_TRUE(first->body[1].listItem);
  EXPECT_EQ(pm::ParagraphText(first->body[2]), "another item");
  EXPECT_EQ(library->find(20)->title, "Second");
  EXPECT_EQ(library->find(30), nullptr);

  // The index gathers the terms of all panels in sorted order, so "zebra" moves from first to
  // last. Terms that differ only in case remain separate entries, each with its own panel.
  ASSERT_EQ(library->index().size(), 3u);
  EXPECT_EQ(library->index()[0].term, "Apple");
  EXPECT_EQ(library->index()[0].panel, 10);
  EXPECT_EQ(library->index()[1].term, "apple");
  EXPECT_EQ(library->index()[1].panel, 20);
  EXPECT_EQ(library->index()[2].term, "zebra");
}

TEST(HelpLibrary, RefusesDamagedText) {
  const struct {
    // A std::string with a given length, because the last case holds a NUL byte at which a plain C
    // string would end. Its 24 bytes stop after the "y".
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "empty"},
      {"HELPLIB 2\n:panel 1 A\n", "first line"},
      {"HELPLIB 1\n", "no panel"},
      {"HELPLIB 1\nstray\n:panel 1 A\n", "before the first panel"},
      {"HELPLIB 1\n:index x\n:panel 1 A\n", "before the first panel"},
      {"HELPLIB 1\n:panel 0 A\n", "1 to 65535"},
      {"HELPLIB 1\n:panel 65536 A\n", "1 to 65535"},
      {"HELPLIB 1\n:panel 12x A\n", "1 to 65535"},
      {"HELPLIB 1\n:panel 1\n", "no title"},
      {"HELPLIB 1\n:panel 1 A\n:panel 1 B\n", "repeated"},
      {"HELPLIB 1\n:panel 1 A\n:index   \n", "no term"},
      {"HELPLIB 1\n:panel 1 A\n:link 2\n", "unknown directive"},
      {"HELPLIB 1\n:panel 1 A\nsee [[1|me\n", "not closed"},
      {"HELPLIB 1\n:panel 1 A\nsee [[me]]\n", "[[panel|words]]"},
      {"HELPLIB 1\n:panel 1 A\nsee [[1| ]]\n", "no words"},
      {"HELPLIB 1\n:panel 1 A\n\nsee [[2|two]]\n", "line 4: a link names panel 2"},
      {std::string("HELPLIB 1\n:panel 1 A\nx\0y\n", 24), "NUL"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(HelpLibrary::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
  }
}

class LibraryFiles : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // Must stay above dir_: members are initialised in the order of declaration, and dir_ takes its
  // value from this one.
  tessary::testing::ScratchDir folder_;
  std::filesystem::path dir_ = folder_.Root();
};

TEST_F(LibraryFiles, LoadTellsMissingFromDamaged) {
  Write("GOOD.HLP", "HELPLIB 1\n:panel 5 Five\nText.\n");
  Write("BAD.HLP", "HELPLIB 1\n");
  ::setenv("TESSARY_HELP_PATH", ("/nonexistent:" + dir_.string()).c_str(), 1);

  // The first folder in the path does not exist, so the search has to go on to the second.
  const pm::HelpLibraryLoad good = pm::LoadHelpLibrary("GOOD.HLP");
  ASSERT_TRUE(good.library) << good.reason;
  EXPECT_EQ(good.error, 0u);
  EXPECT_NE(good.library->find(5), nullptr);

  const pm::HelpLibraryLoad bad = pm::LoadHelpLibrary("BAD.HLP");
  EXPECT_FALSE(bad.library);
  // The file was found but holds no panel: a read error, where a file found in no folder is an
  // open error.
  EXPECT_EQ(bad.error, HMERR_READ_LIB_FILE);

  EXPECT_EQ(pm::LoadHelpLibrary("NONE.HLP").error, HMERR_OPEN_LIB_FILE);
  EXPECT_EQ(pm::LoadHelpLibrary((dir_ / "GOOD.HLP").string()).error, 0u);
  // Names match by exact case, so the file written as GOOD.HLP is not found.
  EXPECT_EQ(pm::LoadHelpLibrary("good.hlp").error, HMERR_OPEN_LIB_FILE);
}

TEST(HelpLibraryFolders, DefaultIsBesideTheProgramThenTheConfiguredDataFolder) {
  ::unsetenv("TESSARY_HELP_PATH");
  // On Linux this link names the running program, here the test binary, and the default folders
  // are worked out from its place.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  const std::vector<std::filesystem::path> expected = {
      exe.parent_path(), exe.parent_path() / TESSARY_DATA_DIR_FROM_BINDIR, TESSARY_DATA_DIR};
  EXPECT_EQ(pm::HelpLibraryFolders(), expected);
  ::setenv("TESSARY_HELP_PATH", "/a::/b", 1);
  // The variable replaces the default folders instead of adding to them, and the empty entry
  // between the two colons is skipped.
  EXPECT_EQ(pm::HelpLibraryFolders(), (std::vector<std::filesystem::path>{"/a", "/b"}));
  ::setenv("TESSARY_HELP_PATH", "", 1);
  EXPECT_TRUE(pm::HelpLibraryFolders().empty());
}

// The program's own library holds every panel that its help tables and code ask for, with text,
// and every panel can be reached from the contents or a link.
TEST(TessaryHelpLibrary, HoldsEveryPanelTheProgramNames) {
  std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/data/TESSARY.HLP", std::ios::binary);
  ASSERT_TRUE(in);
  std::string text;
  for (std::string line; std::getline(in, line);)
    text += line + "\n";
  std::string error;
  auto library = HelpLibrary::Parse(text, &error);
  ASSERT_TRUE(library) << error;

  // The list is kept by hand: a new panel id is checked only once it is added here.
  const USHORT named[] = {PANEL_MAIN,
                          PANEL_FILE,
                          PANEL_FILE_NEW,
                          PANEL_FILE_OPEN,
                          PANEL_FILE_SAVE,
                          PANEL_FILE_SAVEAS,
                          PANEL_EDIT,
                          PANEL_EDIT_UNDO,
                          PANEL_EDIT_CUT,
                          PANEL_EDIT_COPY,
                          PANEL_EDIT_PASTE,
                          PANEL_EDIT_CLEAR,
                          PANEL_HELP,
                          PANEL_HELP_INDEX,
                          PANEL_HELP_GENERAL,
                          PANEL_HELP_USING,
                          PANEL_KEYS,
                          PANEL_HELP_TUTORIAL,
                          PANEL_HELP_PRODUCTINFO,
                          PANEL_PRODUCTINFO,
                          PANEL_PRODUCTINFO_OK,
                          PANEL_FIND,
                          PANEL_NEWCARD,
                          PANEL_COLORS,
                          PANEL_OPEN,
                          PANEL_SAVEAS};
  for (USHORT id : named) {
    const pm::HelpPanel* panel = library->find(id);
    ASSERT_NE(panel, nullptr) << id;
    // Counts characters, not words. The title is left out, so the body alone must exceed 80.
    std::size_t words = 0;
    for (const auto& paragraph : panel->body)
      words += pm::ParagraphText(paragraph).size();
    EXPECT_GT(words, 80u) << "panel " << id << " says too little to help";
  }
  // Compares totals only: on average at least one index term for each panel.
  EXPECT_GE(library->index().size(), library->panels().size());

  // Panels that some other panel links to. Spans with panel 0 are plain text, and a panel's link
  // to itself does not make it reachable. The main panel is excused below as the starting point.
  std::set<USHORT> linked;
  for (const auto& panel : library->panels())
    for (const auto& paragraph : panel.body)
      for (const auto& span : paragraph.spans)
        if (span.panel && span.panel != panel.id) linked.insert(span.panel);
  for (const auto& panel : library->panels())
    EXPECT_TRUE(linked.count(panel.id) || panel.id == PANEL_MAIN)
        << "no other panel links to panel " << panel.id;
}

}  // namespace
