#pragma once
// The clipboard and the primary selection the core keeps itself: their texts, which anchor block
// has the clipboard open, and whether it can be opened at all (tests make it refuse, as a
// clipboard held by another program would). Thread-safe; one instance per process.

#include <mutex>
#include <optional>
#include <string>

#include "platform/driver/driver.h"
#include "platform/pm/pmwin.h"

namespace pm {

class ClipboardStore {
 public:
  static ClipboardStore& Instance();

  bool open(HAB hab);
  bool close(HAB hab);
  bool isOpenBy(HAB hab) const;

  std::optional<std::string> text(ClipboardKind kind = ClipboardKind::kClipboard) const;
  void setText(std::optional<std::string> text, ClipboardKind kind = ClipboardKind::kClipboard);

  // While refusing, the clipboard cannot be opened, read or written; the primary selection can.
  void setRefusing(bool refusing);
  bool refusing() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> clipboard_;
  std::optional<std::string> primary_;
  HAB openedBy_ = NULLHANDLE;
  bool refusing_ = false;
};

}  // namespace pm
