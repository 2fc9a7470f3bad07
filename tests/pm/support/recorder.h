#pragma once
// A record of which window got which message, in order, and how it came (sent by its own thread,
// sent by another thread, or posted and dispatched), for message-sequence tests.

#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pm/pmwin.h"

namespace testing_pm {

struct Delivery {
  std::string window;
  ULONG msg;
  ULONG mp1;
  std::string how;  // "sent", "sent across", "posted"

  bool operator==(const Delivery&) const = default;
};

void PrintTo(const Delivery& d, std::ostream* os);

class Recorder {
 public:
  static Recorder& instance();

  // Registers the recording class on the calling thread's anchor block; one per process.
  static void RegisterClass(HAB hab);
  // A window of the recording class under HWND_OBJECT (or a parent), known as name in the record.
  HWND create(const std::string& name, HWND parent = HWND_OBJECT, ULONG style = 0);
  // Records a window of any class whose procedure is Recorder::Proc under the name.
  void name(HWND hwnd, const std::string& name);
  // What a window does with a message besides recording it; the result is the procedure's.
  void onMessage(HWND hwnd, ULONG msg, std::function<MRESULT(MPARAM, MPARAM)> handler);

  std::vector<Delivery> deliveries() const;
  // The deliveries of these messages only.
  std::vector<Delivery> deliveries(const std::vector<ULONG>& msgs) const;
  void clear();

  static MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

 private:
  mutable std::mutex mutex_;
  std::map<HWND, std::string> names_;
  std::map<std::pair<HWND, ULONG>, std::function<MRESULT(MPARAM, MPARAM)>> handlers_;
  std::vector<Delivery> log_;
};

// Dispatches the calling thread's messages until WM_QUIT.
void RunLoop(HAB hab);
// Takes and dispatches messages until none is left.
void Drain(HAB hab);

}  // namespace testing_pm
