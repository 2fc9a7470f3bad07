#include "cards/filecmds.h"

#include <cstdio>
#include <cstring>

#include "base/fieldtext.h"
#include "base/helppanel.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardfile.h"
#include "cards/cardtable.h"
#include "platform/os/filetype.h"
#include "platform/os/openfilelock.h"
#include "platform/os/traceoutput.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "view/notebook.h"
#include "view/pagesync.h"
#include "view/worker.h"

namespace {

constexpr ULONG OPEN_FLAGS = FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG;
constexpr ULONG SAVEAS_FLAGS = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG;

// The dialogs' type filter; the record's field is not const.
char fileTypeFilter[sizeof CARD_FILE_TYPE];

bool GoesOn(SaveOffer offer) {
  return offer != SaveOffer::Cancelled && offer != SaveOffer::SaveFailed;
}

void FillFileDialog(FILEDLG* dialog, ULONG flags, PSZ title, PSZ okButton, PFNWP proc, USHORT id) {
  std::memset(dialog, 0, sizeof *dialog);
  dialog->cbSize = FILEDLG_RECORD_SIZE;
  dialog->fl = flags;
  dialog->pszTitle = title;
  dialog->pszOKButton = okButton;
  dialog->pfnDlgProc = proc;
  std::memcpy(fileTypeFilter, CARD_FILE_TYPE, sizeof fileTypeFilter);
  os::SetTypeContentTest(CARD_FILE_TYPE,
                         [](const char* path) { return IsCardFileContent(path) != FALSE; });
  dialog->pszIType = fileTypeFilter;
  dialog->usDlgId = id;
}

// TRUE when the dialog ended with a confirmed name.
bool RunFileDialog(FILEDLG* dialog) {
  return WinFileDlg(HWND_DESKTOP, hwndClient, dialog) != NULLHANDLE && dialog->lReturn == DID_OK;
}

void SetCurrentFileName(const char* name, std::size_t size) {
  CopyFieldText(currentFileName, sizeof currentFileName, name, size);
}

// Holds the current file's lock, telling the user when another copy of the program holds it.
void ClaimCurrentFile(bool tell) {
  if (currentFileName[0] == '\0') {
    os::UnlockOpenFile();
    return;
  }
  if (os::LockOpenFile(currentFileName) == os::OpenFileLock::kHeldElsewhere && tell) {
    ShowMessageNaming(hwndClient, IDMSG_FILEINUSE, MB_WARNING | MB_OK, FALSE, currentFileName);
  }
}

// Makes the file just read the current one.
void MakeCurrent(const char* name, std::size_t size, const os::FileIdentity& identity) {
  if (name != currentFileName) SetCurrentFileName(name, size);
  currentFileIdentity = identity;
  ClaimCurrentFile(true);
}

}  // namespace

void AdoptCurrentFile(const char* name, std::size_t size) {
  os::FileIdentity now{};
  os::IdentityOfPath(name, &now);
  MakeCurrent(name, size, now);
}

namespace {

// Tells why a file was not read: the message for a file that could not be opened, or one that
// names the file that is no card file.
void ShowReadRefusal(CardFileError error, PCSZ name, ULONG cannotOpen) {
  if (error == CardFileError::NotAFile) {
    ShowMessageNaming(hwndClient, IDMSG_NOTAFILE, MB_ERROR, FALSE, name);
  } else if (error == CardFileError::NotACardFile) {
    ShowMessageNaming(hwndClient, IDMSG_NOTACARDFILE, MB_ERROR, FALSE, name);
  } else if (cannotOpen != 0) {
    ShowMessage(hwndClient, cannotOpen, MB_ERROR, FALSE);
  }
}

enum class Overwrite { Go, SaveAs, Stop };

// Asks before a save overwrites a file that another program changed, replaced or made since this
// one last read or wrote it. A question that cannot be shown overwrites nothing.
Overwrite ConfirmOverwrite() {
  os::FileIdentity now;
  if (os::IdentityOfPath(currentFileName, &now) != 0 || !now.exists || now == currentFileIdentity) {
    return Overwrite::Go;
  }
  const ULONG answer = ShowMessageNaming(hwndClient, IDMSG_FILECHANGED, MB_QUERY | MB_YESNOCANCEL,
                                         FALSE, currentFileName);
  if (answer == MBID_YES) return Overwrite::Go;
  return answer == MBID_NO ? Overwrite::SaveAs : Overwrite::Stop;
}

// Removes the empty file the Save-as check made, if it is still that file, after its save failed.
void RemoveProbedFile(const char* name, const os::FileIdentity& probed) {
  os::FileIdentity now;
  if (os::IdentityOfPath(name, &now) == 0 && now.exists && now == probed && now.size == 0) {
    DosDelete(name);
  }
}

// Probes a name for Save as with the writing flags of the card file, creating it when it does
// not exist. FALSE when it cannot be opened; *created tells a new file from an existing one.
bool ProbeSaveName(const char* name, bool* created) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(name, &file, &action, 0, FILE_NORMAL,
              OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
              OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr) != NO_ERROR)
    return false;
  DosClose(file);
  *created = action == FILE_CREATED;
  return true;
}

}  // namespace

SaveOffer OfferToSaveChanges() {
  CommitCurrentNotes();
  if (!deckModified) return SaveOffer::Unchanged;
  ULONG answer = ShowMessage(hwndClient, IDMSG_SAVECHANGES, MB_QUERY | MB_YESNO, FALSE);
  if (answer == MBID_CANCEL) return SaveOffer::Cancelled;
  if (answer == MBID_YES) return FileSave() ? SaveOffer::Saved : SaveOffer::SaveFailed;
  return SaveOffer::Discarded;
}

void FileNew() {
  if (!GoesOn(OfferToSaveChanges())) return;
  currentFileName[0] = '\0';
  currentFileIdentity = os::FileIdentity{};
  ClaimCurrentFile(false);
  maxTabWidth = 0;
  UpdateTitle(hwndFrame);
  std::memset(&cardTable, 0, sizeof cardTable);
  EditorCardsReplaced();
  std::memset(LetterTabTable, 0, sizeof LetterTabTable);
  WinSendMsg(hwndNotebook, BKM_DELETEPAGE, MPFROMLONG(0), MPFROMSHORT(BKA_ALL));
  WinSendMsg(hwndMle, MLM_SETCHANGED, MPFROMLONG(FALSE), MPVOID);
  deckModified = FALSE;
}

void FileOpen() {
  if (!GoesOn(OfferToSaveChanges())) return;
  char title[256];
  char okButton[256];
  FILEDLG dialog;
  FillFileDialog(&dialog, OPEN_FLAGS, title, okButton, OpenDlgProc, OPEN_DIALOG_ID);
  if (!WinLoadString(habMain, NULLHANDLE, IDS_OPEN, sizeof title, title) ||
      !WinLoadString(habMain, NULLHANDLE, IDS_OPEN, sizeof okButton, okButton) ||
      !WinLoadString(habMain, NULLHANDLE, IDS_FILEMASK, sizeof dialog.szFullFile,
                     dialog.szFullFile)) {
    ShowMessage(hwndClient, IDMSG_CANNOTLOADSTRING, MB_ERROR, TRUE);
    return;
  }
  if (!RunFileDialog(&dialog)) return;

  ULONG bytesRead = 0;
  CardFileStatus status{};
  // A name that does not fit currentFileName is refused rather than cut to another file's.
  if (!FieldHoldsText(dialog.szFullFile, sizeof dialog.szFullFile)) {
    ShowMessage(hwndClient, IDMSG_CANNOTOPENINPUTFILE, MB_ERROR, FALSE);
    return;
  }
  if (!ReadCardFile(dialog.szFullFile, &bytesRead, &status)) {
    ShowReadRefusal(status.error, dialog.szFullFile, IDMSG_CANNOTOPENINPUTFILE);
    return;
  }
  EditorCardsReplaced();
  MakeCurrent(dialog.szFullFile, sizeof dialog.szFullFile, status.identity);
  WriteTraceLine("%d Cards %d BytesRead", static_cast<int>(cardTable.count),
                 static_cast<int>(bytesRead));
  maxTabWidth = 0;
  PostToWorker(UM_REBUILD_NOTEBOOK, MPVOID, MPVOID);
  UpdateTitle(hwndFrame);
  deckModified = FALSE;
}

BOOL FileSave() {
  if (currentFileName[0] == '\0') return FileSaveAs();
  // The file gets what the user sees, including the notes being typed on the card on top.
  CommitCurrentNotes();
  const Overwrite overwrite = ConfirmOverwrite();
  if (overwrite == Overwrite::Stop) return FALSE;
  if (overwrite == Overwrite::SaveAs) return FileSaveAs();
  os::FileIdentity written;
  if (!WriteCardFile(currentFileName, &written)) {
    ShowMessage(hwndClient, IDMSG_CANNOTOPENOUTPUTFILE, MB_ERROR, FALSE);
    return FALSE;
  }
  currentFileIdentity = written;
  // A replaced file is a new one to lock.
  ClaimCurrentFile(false);
  // A name from the command line whose file did not exist yet is named only once it is written.
  UpdateTitle(hwndFrame);
  deckModified = FALSE;
  return TRUE;
}

BOOL FileSaveAs() {
  char name[CCHMAXPATH];
  CopyFieldText(name, sizeof name, currentFileName, sizeof currentFileName);
  bool created = false;
  for (;;) {
    if (!GetSaveAsName(name)) return FALSE;
    if (!ProbeSaveName(name, &created)) {
      ShowMessage(hwndClient, IDMSG_CANNOTOPENOUTPUTFILE, MB_ERROR, FALSE);
      return FALSE;
    }
    if (created) break;
    ULONG answer = ShowMessage(hwndClient, IDMSG_OVERWRITEFILE, MB_QUERY | MB_YESNOCANCEL, FALSE);
    if (answer == MBID_YES) break;
    if (answer == MBID_CANCEL) return FALSE;
  }
  SetCurrentFileName(name, sizeof name);
  // The user chose to write this file as it is now.
  os::IdentityOfPath(currentFileName, &currentFileIdentity);
  const os::FileIdentity probed = currentFileIdentity;
  UpdateTitle(hwndFrame);
  if (FileSave()) return TRUE;
  if (created) RemoveProbedFile(name, probed);
  return FALSE;
}

BOOL GetSaveAsName(char* name) {
  char title[256];
  char okButton[256];
  if (!WinLoadString(habMain, NULLHANDLE, IDS_SAVE, sizeof title, title) ||
      !WinLoadString(habMain, NULLHANDLE, IDS_SAVE, sizeof okButton, okButton)) {
    ShowMessage(hwndClient, IDMSG_CANNOTLOADSTRING, MB_ERROR, TRUE);
    return FALSE;
  }
  FILEDLG dialog;
  FillFileDialog(&dialog, SAVEAS_FLAGS, title, okButton, SaveAsDlgProc, SAVEAS_DIALOG_ID);
  CopyFieldText(dialog.szFullFile, sizeof dialog.szFullFile, name, CCHMAXPATH);
  if (!RunFileDialog(&dialog)) return FALSE;
  // A name that does not fit currentFileName is refused rather than cut to another file's.
  if (!FieldHoldsText(dialog.szFullFile, sizeof dialog.szFullFile)) {
    ShowMessage(hwndClient, IDMSG_CANNOTOPENOUTPUTFILE, MB_ERROR, FALSE);
    return FALSE;
  }
  CopyFieldText(name, CCHMAXPATH, dialog.szFullFile, sizeof dialog.szFullFile);
  return TRUE;
}

void LoadStartupFile() {
  const ProfileBlob& blob = settingsRecord.blob;
  const char* name = currentFileName;
  std::size_t nameSize = sizeof currentFileName;
  if (name[0] == '\0') {
    // A stored name without its zero inside the field would be cut to another file's name.
    if (!FieldHoldsText(blob.lastFile, sizeof blob.lastFile) || blob.lastFile[0] == '\0') return;
    name = blob.lastFile;
    nameSize = sizeof blob.lastFile;
  }
  ULONG bytesRead = 0;
  CardFileStatus status{};
  if (!ReadCardFile(name, &bytesRead, &status)) {
    os::FileIdentity there;
    os::IdentityOfPath(name, &there);
    // A name where no file is yet stays current, so that Save makes the file; a file that is
    // there and was refused is never written over without the user naming it.
    if (!there.exists && status.error == CardFileError::CannotOpen) return;
    ShowReadRefusal(status.error, name, IDMSG_CANNOTOPENINPUTFILE);
    currentFileName[0] = '\0';
    UpdateTitle(hwndFrame);
    return;
  }
  EditorCardsReplaced();
  MakeCurrent(name, nameSize, status.identity);
  WriteTraceLine("%d Cards %d BytesRead\n", static_cast<int>(cardTable.count),
                 static_cast<int>(bytesRead));
  for (LONG i = 0; i < cardTable.count; ++i) {
    const CardRecord& card = cardTable.cards[i];
    WriteTraceLine("Lastname: %.*s \n Cards: %.*s \n Index:%d\n",
                   static_cast<int>(sizeof card.tabText), card.tabText,
                   static_cast<int>(sizeof card.notes), card.notes,
                   static_cast<int>(card.sortOrder));
  }
  maxTabWidth = 0;
  UpdateTitle(hwndFrame);
}

void UpdateTitle(HWND frame) {
  char appName[60] = "";
  char separator[4] = "";
  if (!WinLoadString(habMain, NULLHANDLE, IDS_APPNAME, sizeof appName, appName)) appName[0] = '\0';
  if (!WinLoadString(habMain, NULLHANDLE, IDS_TITLESEPARATOR, sizeof separator, separator))
    separator[0] = '\0';
  char title[sizeof appName + sizeof separator + CCHMAXPATH];
  std::snprintf(title, sizeof title, "%s%s%s", appName, separator,
                currentFileName[0] ? currentFileName : untitledName);
  CopyFieldText(settingsRecord.currentFile, sizeof settingsRecord.currentFile, currentFileName,
                sizeof currentFileName);
  WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}

MRESULT OpenDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP) {
    ShowHelpPanel(PANEL_OPEN);
    return 0;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT SaveAsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP) {
    ShowHelpPanel(PANEL_SAVEAS);
    return 0;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}
