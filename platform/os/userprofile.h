#pragma once
// The one per-user profile store of the process: $XDG_CONFIG_HOME/tessary/profile.ini.
//
// The file is read afresh by every call, so that another process's writes are seen, and replaced
// atomically by every change. A file that is not a profile reads as empty and is replaced at the
// next change; a file that exists but cannot be read makes every change fail, so that nothing
// the store cannot see is overwritten. A file larger than kMaxProfileBytes is not a profile, and a
// change that would make it larger fails. Thread-safe.

#include <mutex>
#include <optional>
#include <string_view>

#include "platform/os/profiledata.h"

namespace os {

class UserProfile {
 public:
  static UserProfile& Instance();

  std::optional<ProfileValue> Query(std::string_view app, std::string_view key);
  bool Store(std::string_view app, std::string_view key, ProfileValue value);
  // Removing what is not there succeeds and writes nothing.
  bool RemoveKey(std::string_view app, std::string_view key);
  bool RemoveApplication(std::string_view app);

 private:
  UserProfile() = default;

  // Nothing when the file exists but cannot be read.
  std::optional<ProfileData> Load() const;
  // Applies `change` to the stored data and writes the result when `change` reports a change.
  template <class Change>
  bool Update(Change change);

  std::mutex mutex_;
};

}  // namespace os
