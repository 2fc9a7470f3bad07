/*
 * Moves the settings between the user profile and a SettingsRecord, with the card and deck colours
 * kept in globals. Loading demands the exact version and blob size, then takes the optional driver
 * data and applies the blob; otherwise it returns FALSE with a zeroed blob. Saving rebuilds the
 * blob from the frame window, the font dialog record and the colours, so hwndFrame must still
 * exist at that point.
 */
#include "prefs/settings.h"

#include <cstdlib>
#include <cstring>

#include "base/fieldtext.h"
#include "base/shared.h"
#include "view/viewcolours.h"

SettingsRecord settingsRecord = {};

namespace {

BOOL UseDefaults(SettingsRecord* record) {
  // A failed read may have left bytes behind. In the zeroed blob, point size 0 means that no font
  // was chosen.
  std::memset(&record->blob, 0, sizeof record->blob);
  return FALSE;
}

void TakeDriverData(SettingsRecord* record) {
  ULONG size = 0;
  if (!PrfQueryProfileSize(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_DRIVERDATA, &size) ||
      size < DRIVERDATA_MIN_SIZE)
    return;
  auto* block = static_cast<BYTE*>(std::malloc(size));
  if (!block) return;
  record->driverData = block;
  record->driverDataSize = size;
  // Goes in as the buffer's size and comes back as the number of bytes delivered; if that differs
  // from the size queried before, the block is dropped.
  ULONG delivered = size;
  if (!PrfQueryProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_DRIVERDATA, block,
                           &delivered) ||
      delivered != size) {
    std::free(block);
    record->driverData = nullptr;
    record->driverDataSize = 0;
  }
}

LONG SignedWord(HWND frame, LONG index) {
  // The window word is read as unsigned; the cast restores negative positions, so 65528 becomes
  // -8.
  return static_cast<SHORT>(WinQueryWindowUShort(frame, index));
}

}  // namespace

BOOL LoadSettings(SettingsRecord* record) {
  record->driverData = nullptr;
  record->driverDataSize = 0;

  ULONG version = 0;
  ULONG size = sizeof version;
  if (!PrfQueryProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_VERSION, &version, &size) ||
      size != sizeof version)
    return UseDefaults(record);
  if (version != SETTINGS_VERSION) {
    // A null key deletes everything stored under the application name, so no data in another
    // layout remains.
    PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, nullptr, nullptr, 0);
    return UseDefaults(record);
  }

  size = sizeof record->blob;
  if (!PrfQueryProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_PROFILE, &record->blob,
                           &size) ||
      size != sizeof record->blob)
    return UseDefaults(record);

  TakeDriverData(record);
  ApplyProfileBlob(record);
  return TRUE;
}

void ApplyProfileBlob(SettingsRecord* record) {
  ProfileBlob& blob = record->blob;
  record->fontDialog.fxPointSize = blob.pointSize;
  record->fontDialog.fAttrs = blob.fontAttrs;
  CopyFieldText(record->reservedText1, sizeof record->reservedText1, blob.reservedText1,
                sizeof blob.reservedText1);
  CopyFieldText(record->reservedText2, sizeof record->reservedText2, blob.reservedText2,
                sizeof blob.reservedText2);
  // Equal colours, as in a zeroed blob, would make the text unreadable; the colours already in
  // effect then stay.
  if (blob.storedBgColor != blob.storedFgColor) {
    cardBgColor = blob.storedBgColor;
    cardFgColor = blob.storedFgColor;
    deckColor = blob.storedDeckColor;
  }
}

void SaveSettings(SettingsRecord* record) {
  FillProfileBlob(record);
  const ULONG version = SETTINGS_VERSION;
  PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_VERSION, &version,
                      sizeof version);
  BOOL written = PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_PROFILE,
                                     &record->blob, sizeof record->blob);
  // Driver data is optional and is written only once the blob has been stored.
  if (written && record->driverData)
    PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_DRIVERDATA, record->driverData,
                        record->driverDataSize);
}

void FillProfileBlob(SettingsRecord* record) {
  ProfileBlob& blob = record->blob;
  std::memset(&blob, 0, sizeof blob);

  SWP swp = {};
  WinQueryWindowPos(hwndFrame, &swp);
  // While maximized, the SWP holds the maximized size, so the restore words supply the rectangle
  // to return to.
  if (swp.fl & SWP_MAXIMIZE) {
    blob.maximized = 1;
    blob.cy = SignedWord(hwndFrame, QWS_CYRESTORE);
    blob.cx = SignedWord(hwndFrame, QWS_CXRESTORE);
    blob.y = SignedWord(hwndFrame, QWS_YRESTORE);
    blob.x = SignedWord(hwndFrame, QWS_XRESTORE);
  } else {
    blob.maximized = 0;
    blob.cy = swp.cy;
    blob.cx = swp.cx;
    blob.y = swp.y;
    blob.x = swp.x;
  }

  // Comes from the dialog record because the blob was just cleared; ChooseNotesFont therefore
  // restores that record when the user cancels.
  blob.pointSize = record->fontDialog.fxPointSize;
  blob.fontAttrs = record->fontDialog.fAttrs;
  CopyFieldText(blob.lastFile, sizeof blob.lastFile, record->currentFile,
                sizeof record->currentFile);
  CopyFieldText(blob.reservedText1, sizeof blob.reservedText1, record->reservedText1,
                sizeof record->reservedText1);
  CopyFieldText(blob.reservedText2, sizeof blob.reservedText2, record->reservedText2,
                sizeof record->reservedText2);
  blob.storedBgColor = cardBgColor;
  blob.storedFgColor = cardFgColor;
  blob.storedDeckColor = deckColor;
}
