#pragma once
// The new contents of a regular file opened for writing, gathered while the handle is open and
// made the file's when it is closed.

#include "platform/os/dosfile.h"

namespace os {

class NewVersion {
 public:
  NewVersion() = default;
  NewVersion(const NewVersion&) = delete;
  NewVersion& operator=(const NewVersion&) = delete;
  // A version never committed leaves the file as it was and nothing behind.
  virtual ~NewVersion() = default;

  // The descriptor the new contents are read and written through.
  virtual int Fd() const = 0;
  // Makes the attributes of the list part of the new version; the result as SetAttributeList's.
  virtual APIRET SetAttributes(const FEA2LIST* list, ULONG* oError) = 0;
  // Makes the new contents the file's. Returns 0 or an errno value; after a failure the file
  // holds what it held before.
  virtual int Commit() = 0;
};

}  // namespace os
