/*
 * Checks the arguments of the profile calls and hands them to the one UserProfile instance,
 * turning its results into TRUE or FALSE. Both queries fetch the value through the same Query
 * call, so a caller can ask for the size first and then supply a buffer that fits. A write takes
 * one of three paths, chosen by whether the key or the data is null.
 */
#include "platform/os/prf.h"

#include <algorithm>
#include <cstring>

#include "platform/os/userprofile.h"

using os::ProfileValue;
using os::UserProfile;

namespace {

// The system profile is not kept; HINI_PROFILE, which searches both, finds the user's.
bool IsUserProfile(HINI hini) {
  return hini == HINI_USERPROFILE || hini == HINI_PROFILE;
}

}  // namespace

BOOL PrfQueryProfileData(HINI hini, PCSZ app, PCSZ key, PVOID buffer, PULONG pcb) {
  if (!IsUserProfile(hini) || app == nullptr || key == nullptr || pcb == nullptr) return FALSE;
  // A null buffer passes only with a length of 0, so the copy below never writes through null.
  if (buffer == nullptr && *pcb != 0) return FALSE;
  const auto value = UserProfile::Instance().Query(app, key);
  if (!value) {
    *pcb = 0;
    return FALSE;
  }
  // With *pcb 4 and a value of 10 bytes, 4 are copied and the result is FALSE; an empty value
  // delivers 0 bytes and is still TRUE.
  const ULONG delivered = static_cast<ULONG>(std::min<std::size_t>(*pcb, value->size()));
  if (delivered != 0) std::memcpy(buffer, value->data(), delivered);
  *pcb = delivered;
  return delivered == value->size() ? TRUE : FALSE;
}

BOOL PrfQueryProfileSize(HINI hini, PCSZ app, PCSZ key, PULONG pcb) {
  if (!IsUserProfile(hini) || app == nullptr || key == nullptr || pcb == nullptr) return FALSE;
  const auto value = UserProfile::Instance().Query(app, key);
  if (!value) return FALSE;
  *pcb = static_cast<ULONG>(value->size());
  return TRUE;
}

BOOL PrfWriteProfileData(HINI hini, PCSZ app, PCSZ key, const void* data, ULONG cb) {
  if (!IsUserProfile(hini) || app == nullptr) return FALSE;
  UserProfile& profile = UserProfile::Instance();
  if (key == nullptr) {
    if (data != nullptr || cb != 0) return FALSE;
    return profile.RemoveApplication(app) ? TRUE : FALSE;
  }
  // Null data removes the key whatever cb is; storing an empty value takes a non-null pointer with
  // cb 0.
  if (data == nullptr) return profile.RemoveKey(app, key) ? TRUE : FALSE;
  const auto* bytes = static_cast<const unsigned char*>(data);
  return profile.Store(app, key, ProfileValue(bytes, bytes + cb)) ? TRUE : FALSE;
}
