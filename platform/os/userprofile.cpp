#include "platform/os/userprofile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/os/atomicfile.h"
#include "platform/os/configfolder.h"
#include "platform/os/profileformat.h"
#include "platform/os/uniquefd.h"

namespace os {
namespace {

std::filesystem::path ProfileFolder() {
  return UserConfigFolder() / "tessary";
}
std::filesystem::path ProfileFile() {
  return ProfileFolder() / "profile.ini";
}

// Nothing on a read error; an empty text when there is no file. A file larger than any profile
// is read only far enough to tell.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  while (text.size() <= kMaxProfileBytes) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

UserProfile& UserProfile::Instance() {
  static UserProfile profile;
  return profile;
}

std::optional<ProfileData> UserProfile::Load() const {
  const auto text = ReadFile(ProfileFile());
  if (!text) return std::nullopt;
  return ParseProfile(*text).value_or(ProfileData());
}

template <class Change>
bool UserProfile::Update(Change change) {
  std::lock_guard lock(mutex_);
  auto data = Load();
  if (!data) return false;
  if (!change(*data)) return true;
  // A profile too large to be read back would lose every setting at the next start.
  const std::string text = FormatProfile(*data);
  return text.size() <= kMaxProfileBytes && MakePrivateFolder(ProfileFolder()) &&
         ReplaceFileAtomically(ProfileFile(), text, 0600);
}

std::optional<ProfileValue> UserProfile::Query(std::string_view app, std::string_view key) {
  std::lock_guard lock(mutex_);
  auto data = Load();
  if (!data) return std::nullopt;
  const auto appIt = data->find(std::string(app));
  if (appIt == data->end()) return std::nullopt;
  const auto keyIt = appIt->second.find(std::string(key));
  if (keyIt == appIt->second.end()) return std::nullopt;
  return std::move(keyIt->second);
}

bool UserProfile::Store(std::string_view app, std::string_view key, ProfileValue value) {
  return Update([&](ProfileData& data) {
    data[std::string(app)][std::string(key)] = std::move(value);
    return true;
  });
}

bool UserProfile::RemoveKey(std::string_view app, std::string_view key) {
  return Update([&](ProfileData& data) {
    const auto appIt = data.find(std::string(app));
    if (appIt == data.end() || appIt->second.erase(std::string(key)) == 0) return false;
    // An application lives only as long as it holds a key.
    if (appIt->second.empty()) data.erase(appIt);
    return true;
  });
}

bool UserProfile::RemoveApplication(std::string_view app) {
  return Update([&](ProfileData& data) { return data.erase(std::string(app)) != 0; });
}

}  // namespace os
