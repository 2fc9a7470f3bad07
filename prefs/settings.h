#pragma once
// The settings carried from one run to the next: window placement, notes font, view colours and
// the card file in use, kept in the user profile under the application "TESSARY".

#include <cstddef>

#include "platform/os2.h"

constexpr ULONG SETTINGS_VERSION = 1000;
inline constexpr PCSZ SETTINGS_APP = "TESSARY";
inline constexpr PCSZ SETTINGS_KEY_VERSION = "Version";
inline constexpr PCSZ SETTINGS_KEY_PROFILE = "Profile";
inline constexpr PCSZ SETTINGS_KEY_DRIVERDATA = "DriverData";
constexpr ULONG DRIVERDATA_MIN_SIZE = 44;  // shorter blocks are left in the profile untouched

// The "Profile" value, byte for byte.
struct ProfileBlob {
  ULONG maximized;
  LONG cy;
  LONG cx;  // 0: no placement stored
  LONG y;
  LONG x;
  FIXED pointSize;
  FATTRS fontAttrs;
  LONG storedBgColor;
  LONG storedFgColor;
  LONG storedDeckColor;
  char lastFile[260];
  char reservedText1[10];
  char reservedText2[130];
};
static_assert(sizeof(ProfileBlob) == 492);
static_assert(offsetof(ProfileBlob, pointSize) == 20);
static_assert(offsetof(ProfileBlob, fontAttrs) + offsetof(FATTRS, szFacename) == 32);
static_assert(offsetof(ProfileBlob, fontAttrs) + offsetof(FATTRS, fsFontUse) == 78);
static_assert(offsetof(ProfileBlob, storedBgColor) == 80);
static_assert(offsetof(ProfileBlob, lastFile) == 92);
static_assert(offsetof(ProfileBlob, reservedText1) == 352);
static_assert(offsetof(ProfileBlob, reservedText2) == 362);

struct SettingsRecord {
  char currentFile[260];
  FONTDLG fontDialog;
  ProfileBlob blob;
  char reservedText1[10];
  char reservedText2[130];
  ULONG driverDataSize;
  BYTE* driverData;  // owned; once held it stays until the process ends
};

extern SettingsRecord settingsRecord;

BOOL LoadSettings(SettingsRecord* record);
void SaveSettings(SettingsRecord* record);
void ApplyProfileBlob(SettingsRecord* record);
void FillProfileBlob(SettingsRecord* record);
