#pragma once
// The File commands (New, Open, Save, Save as), the start-up load, the window title that names
// the current file, and the procedures of the two file dialogs.

#include "platform/os2.h"

constexpr USHORT OPEN_DIALOG_ID = 2000;
constexpr USHORT SAVEAS_DIALOG_ID = 2001;
constexpr ULONG FILEDLG_RECORD_SIZE = 328;

// What came of offering to save a changed deck before it is closed or replaced.
enum class SaveOffer {
  Unchanged,   // nothing to save
  Discarded,   // No, or the question could not be shown
  Saved,       // Yes, and the save succeeded
  SaveFailed,  // Yes, but the save failed or its Save-as dialog was cancelled
  Cancelled,   // Cancel
};

// Commits the notes on top; when the deck has changed, asks message 30 and saves on Yes.
SaveOffer OfferToSaveChanges();

void FileNew();
void FileOpen();
// TRUE when the deck was written; a successful save clears deckModified.
BOOL FileSave();
BOOL FileSaveAs();
void LoadStartupFile();
// Makes the named file the current one without reading it (a recovered deck of that file): its
// identity is taken as it stands, so a later save asks only about changes made after this.
void AdoptCurrentFile(const char* name, std::size_t size);
// Shows the Save-as dialog with `name` (260 bytes) proposed; TRUE with the chosen name in it.
BOOL GetSaveAsName(char* name);
void UpdateTitle(HWND frame);

MRESULT OpenDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT SaveAsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
