#pragma once
// One run of a program through every case of the benchmark: start-up, memory, idle wake-ups,
// File Open, typing, backspace and page turns, each timed from its XTEST input to the last
// change of the program's pixels before they stay still.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "damagewatch.h"
#include "keyinput.h"
#include "xsession.h"

enum Measure {
  kStartFirstPaint,
  kStartSettled,
  kPrivateDirty,
  kIdleWakeups,
  kFileOpen,
  kTyping,
  kBackspace,
  kTurnWithinLetter,
  kTurnAcrossLetter,
  kMeasureCount,
};

// The measure's name and unit as the table shows them.
const char* MeasureName(Measure measure);
const char* MeasureUnit(Measure measure);

// What the cases run on: the X session, its damage watcher and its keyboard.
struct Stage {
  XSession& session;
  DamageWatch& watch;
  KeyInput& keys;
};

struct RunSettings {
  std::string deck;               // the 19-card deck, opened at start and with File Open
  std::vector<char> pageLetters;  // the deck's initial letters in page order
  std::string workFolder;         // a fresh settings folder and a log per run go here
  std::chrono::milliseconds quiet;
  std::chrono::seconds idle;
};

struct Subject {
  std::string program;
  std::vector<std::string> arguments;  // given before the deck's path
};

struct RunResult {
  std::array<std::optional<double>, kMeasureCount> values;
  int width = 0;  // of the window drawn first, the main window
  int height = 0;
  std::string error;  // what went wrong, when the run did not finish
};

// Runs the subject once through every case; `run` numbers its settings folder and log.
RunResult RunOnce(Stage& stage, const Subject& subject, const RunSettings& settings, int run);
