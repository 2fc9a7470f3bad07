#include "cases.h"

#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "process.h"
#include "stats.h"

namespace {

using std::chrono::milliseconds;

constexpr auto kActionTimeout = std::chrono::seconds(10);
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr int kTurnsForward = 8;
constexpr int kTurnsBack = 4;
constexpr int kKeystrokes = 3;
// Qt's file dialog reads its folder on a thread of its own and draws what it finds in bursts, so
// the dialog is given longer to become still before Enter is timed.
constexpr auto kDialogQuiet = milliseconds(1000);

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// One run's work, stopping at the first case that fails.
class Run {
 public:
  Run(Stage& stage, const RunSettings& settings, RunResult& result)
      : stage_(stage), settings_(settings), result_(result) {}

  // The time from the key press to the last change before the windows stay still.
  std::optional<double> timeKey(KeySym key, std::initializer_list<KeySym> modifiers = {}) {
    stage_.watch.mark(XKeysymToString(key));
    auto sent = stage_.keys.press(key, modifiers);
    auto end = stage_.watch.settle(settings_.quiet, sent + kActionTimeout);
    if (!end) return std::nullopt;
    return Ms(*end - sent);
  }

  // An untimed step on the way to a case, which must show on the screen all the same.
  bool step(KeySym key, std::initializer_list<KeySym> modifiers, const char* what) {
    if (timeKey(key, modifiers)) return true;
    return fail(std::string("no change on the screen after ") + what);
  }

  bool fail(const std::string& error) {
    if (result_.error.empty()) result_.error = error;
    return false;
  }

  bool startUp(Process& process, Clock::time_point started);
  bool focus(Window main);
  bool fileOpen();
  bool typing();
  bool pageTurns();

 private:
  bool timeKeys(KeySym key, Measure measure, const char* what);

  Stage& stage_;
  const RunSettings& settings_;
  RunResult& result_;
};

// XTEST's keys go where the server's focus is, which the window manager gives a new window.
bool Run::focus(Window main) {
  for (int i = 0; i < 250 && !stage_.keys.focused(main); ++i)
    stage_.watch.readUntil(Clock::now() + milliseconds(20));
  return stage_.keys.focused(main);
}

bool Run::startUp(Process& process, Clock::time_point started) {
  DamageWatch& watch = stage_.watch;
  auto first = watch.first(started + kStartTimeout);
  if (!first) return fail("no window drawn");
  Window main = watch.firstDrawn();
  auto settled = watch.settle(settings_.quiet, started + kStartTimeout);
  if (!settled) return fail("the window did not stay still after start-up");
  if (!focus(main)) return fail("the window never had the keyboard focus");
  result_.values[kStartFirstPaint] = Ms(*first - started);
  result_.values[kStartSettled] = Ms(*settled - started);
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (XGetGeometry(stage_.session.display(), main, &root, &x, &y, &width, &height, &border,
                   &depth)) {
    result_.width = static_cast<int>(width);
    result_.height = static_cast<int>(height);
  }

  // The idle wake-ups are counted from the moment the window is still; the memory is read one
  // second after the first paint, within that time.
  auto idleFrom = Clock::now();
  long switchesBefore = VoluntarySwitches(process.pid());
  watch.readUntil(std::max(*first + std::chrono::seconds(1), Clock::now()));
  long dirty = PrivateDirtyKiB(process.pid());
  watch.readUntil(idleFrom + settings_.idle);
  long switchesAfter = VoluntarySwitches(process.pid());
  if (!process.running()) return fail("ended after start-up");
  if (dirty >= 0) result_.values[kPrivateDirty] = static_cast<double>(dirty) / 1024.0;
  if (switchesBefore >= 0 && switchesAfter >= 0)
    result_.values[kIdleWakeups] = static_cast<double>(switchesAfter - switchesBefore) /
                                   std::chrono::duration<double>(settings_.idle).count();
  return true;
}

// File, Open through the menu's keys, the deck's name typed in the file dialog (which shows the
// folder of the deck open, holding nothing else), and Enter timed to the first card drawn.
bool Run::fileOpen() {
  if (!step(XK_f, {XK_Alt_L}, "Alt+F")) return false;
  if (!step(XK_o, {}, "O in the File menu")) return false;
  stage_.watch.mark("the file name");
  stage_.keys.type(std::filesystem::path(settings_.deck).filename().string());
  if (!stage_.watch.settle(kDialogQuiet, Clock::now() + kActionTimeout))
    return fail("no change on the screen while typing the file name");
  result_.values[kFileOpen] = timeKey(XK_Return);
  return result_.values[kFileOpen] ? true : fail("no change on the screen after File Open");
}

bool Run::timeKeys(KeySym key, Measure measure, const char* what) {
  std::vector<double> times;
  for (int i = 0; i < kKeystrokes; ++i) {
    auto t = timeKey(key);
    if (!t) return fail(std::string("no change on the screen after ") + what);
    times.push_back(*t);
  }
  result_.values[measure] = Median(times);
  return true;
}

// Tab takes the focus from the notebook's tabs to the notes, where a character is typed and
// taken back, a few times each.
bool Run::typing() {
  return step(XK_Tab, {}, "Tab") && timeKeys(XK_x, kTyping, "typing a character") &&
         timeKeys(XK_BackSpace, kBackspace, "Backspace");
}

bool Run::pageTurns() {
  const std::vector<char>& letters = settings_.pageLetters;
  std::vector<double> within, across;
  std::size_t page = 0;
  for (int i = 0; i < kTurnsForward + kTurnsBack; ++i) {
    bool forward = i < kTurnsForward;
    std::size_t next = forward ? page + 1 : page - 1;
    if (next >= letters.size()) return fail("the deck is too small for the page turns");
    auto t = timeKey(forward ? XK_Next : XK_Prior, {XK_Alt_L});
    if (!t) return fail("no change on the screen after a page turn");
    (letters[next] == letters[page] ? within : across).push_back(*t);
    page = next;
  }
  result_.values[kTurnWithinLetter] = Median(within);
  result_.values[kTurnAcrossLetter] = Median(across);
  return true;
}

}  // namespace

namespace {

struct MeasureText {
  const char* name;
  const char* unit;
};

// In the order of Measure.
constexpr MeasureText kMeasureTexts[kMeasureCount] = {
    {"start-up to first paint", "ms"},
    {"start-up to still window", "ms"},
    {"private dirty memory", "MiB"},
    {"idle wake-ups", "/s"},
    {"File Open to first card", "ms"},
    {"typing a character", "ms"},
    {"Backspace", "ms"},
    {"page turn within a letter", "ms"},
    {"page turn across a letter", "ms"},
};

}  // namespace

const char* MeasureName(Measure measure) {
  return kMeasureTexts[measure].name;
}

const char* MeasureUnit(Measure measure) {
  return kMeasureTexts[measure].unit;
}

RunResult RunOnce(Stage& stage, const Subject& subject, const RunSettings& settings, int run) {
  RunResult result;
  std::filesystem::path folder =
      std::filesystem::path(settings.workFolder) / ("run-" + std::to_string(run));
  // Fresh settings and state folders: no placement, font or recovery copy of an earlier run.
  for (const char* sub : {"config", "state", "data", "cache", "runtime"})
    std::filesystem::create_directories(folder / sub);
  std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
  // A blinking text cursor would change the pixels twice a second, in the middle of any action
  // timed while the notes have the focus; Qt's KDE theme reads the blink rate from the settings
  // folder, and 0 turns blinking off, for both programs alike.
  std::ofstream(folder / "config" / "kdeglobals") << "[KDE]\nCursorBlinkRate=0\n";
  std::vector<std::string> arguments = subject.arguments;
  arguments.push_back(settings.deck);
  std::vector<std::string> environment{"DISPLAY=" + stage.session.name(),
                                       "QT_QPA_PLATFORM=xcb",
                                       "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                       "XDG_STATE_HOME=" + (folder / "state").string(),
                                       "XDG_DATA_HOME=" + (folder / "data").string(),
                                       "XDG_CACHE_HOME=" + (folder / "cache").string(),
                                       "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                       "QT_QPA_PLATFORMTHEME=kde",
                                       "KDE_SESSION_VERSION=5"};

  Run work(stage, settings, result);
  auto started = stage.watch.mark(("start " + subject.program).c_str());
  // Both programs' file dialogs open in the folder they were started in: the deck's.
  Process process(subject.program, arguments, environment, (folder / "log").string(),
                  std::filesystem::path(settings.deck).parent_path().string());
  if (!process.started()) {
    result.error = "cannot start " + subject.program;
    return result;
  }
  if (work.startUp(process, started) && work.fileOpen() && work.typing() && work.pageTurns() &&
      !process.running())
    work.fail("ended during the run");
  return result;
}
