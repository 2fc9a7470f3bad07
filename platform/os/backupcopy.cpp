/*
 * Take tries a hidden name beside the target first and, if any step there fails, starts afresh in
 * the state folder. Both attempts go through TakeIn, which leaves no partial copy behind after a
 * failure. The path and the descriptor are set and cleared together, so an empty path means there
 * is no backup.
 */
#include "platform/os/backupcopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/configfolder.h"
#include "platform/os/faulthook.h"
#include "platform/os/filecopy.h"
#include "platform/os/linktarget.h"
#include "platform/os/statefolder.h"
#include "platform/os/tempcopies.h"

namespace os {

int BackupCopy::TakeIn(const std::string& folder, const std::string& name, int from) {
  const std::string path = folder + "/" + name;
  // O_EXCL turns a name already in use into an error, so no existing file is overwritten.
  file_.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!file_.Valid()) return errno;
  path_ = path;
  int err = CopyContents(from, file_.Get());
  if (err == 0) {
    CopyExtendedAttributes(from, file_.Get());
    if (::fsync(file_.Get()) != 0) err = errno;
  }
  if (err != 0) Remove();
  return err;
}

int BackupCopy::Take(const std::string& target, int from) {
  if (const int err = EnterStep(FileStep::kBackup); err != 0) return err;
  const std::string name = FreshCopyName(NameOf(target), ".bak");
  if (TakeIn(FolderOf(target), name, from) == 0) return 0;
  const std::filesystem::path state = StateFolder();
  if (!MakePrivateFolder(state)) return errno != 0 ? errno : ENOTDIR;
  // Visible there: whoever looks for it after a crash finds it by the file's name.
  return TakeIn(state.string(), name.substr(1), from);
}

void BackupCopy::Remove() {
  if (path_.empty()) return;
  ::unlink(path_.c_str());
  path_.clear();
  file_.Reset();
}

}  // namespace os
