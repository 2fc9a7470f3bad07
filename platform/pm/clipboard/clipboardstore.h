#pragma once
// The clipboard the core keeps itself: its text, which anchor block has it open, and whether it
// can be opened at all (tests make it refuse, as a clipboard held by another program would).
// Thread-safe; one instance per process.

#include <mutex>
#include <optional>
#include <string>

#include "platform/pm/pmwin.h"

namespace pm {

class ClipboardStore {
 public:
  static ClipboardStore& Instance();

  bool open(HAB hab);
  bool close(HAB hab);
  bool isOpenBy(HAB hab) const;

  std::optional<std::string> text() const;
  void setText(std::optional<std::string> text);

  // While refusing, the clipboard cannot be opened, read or written.
  void setRefusing(bool refusing);
  bool refusing() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> text_;
  HAB openedBy_ = NULLHANDLE;
  bool refusing_ = false;
};

}  // namespace pm
