#pragma once
// A new version of a file that is written over the file itself, for a file whose replacement
// would change what it is (its owner, its links) or whose folder takes no new file. The new
// contents are gathered in memory; committing first takes a flushed backup copy, then writes the
// file over, flushes it and removes the backup. A write that fails is undone from the backup,
// and a backup that cannot be undone stays where it is.

#include <string>
#include <vector>

#include "platform/os/newversion.h"
#include "platform/os/uniquefd.h"

namespace os {

class InPlaceFile : public NewVersion {
 public:
  InPlaceFile() = default;
  ~InPlaceFile() override = default;

  // `writer` is the file at `target` opened for writing, `reader` the same file opened for
  // reading (they may be one descriptor). Returns 0 or an errno value.
  int Create(const std::string& target, UniqueFd writer, UniqueFd reader);

  int Fd() const override { return scratch_.Get(); }
  // Checks the list now and sets its attributes on the file when it is written.
  APIRET SetAttributes(const FEA2LIST* list, ULONG* oError) override;
  int Commit() override;

 private:
  int ReaderFd() const { return reader_.Valid() ? reader_.Get() : writer_.Get(); }
  int WriteOver(int from);

  std::string target_;
  UniqueFd writer_;
  UniqueFd reader_;
  UniqueFd scratch_;
  std::vector<BYTE> attributes_;  // an FEA2LIST, or empty
};

}  // namespace os
