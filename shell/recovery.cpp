#include "shell/recovery.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/fieldtext.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardfile.h"
#include "cards/cardtable.h"
#include "cards/filecmds.h"
#include "platform/os/configfolder.h"
#include "platform/os/debouncer.h"
#include "platform/os/deferredfile.h"
#include "platform/os/filelock.h"
#include "platform/os/signalwatcher.h"
#include "platform/os/statefolder.h"
#include "resources/ids.h"
#include "view/notebook.h"
#include "view/pagesync.h"
#include "view/worker.h"

namespace fs = std::filesystem;

namespace {

// The file: this header, then the deck's image, the file's name and the editor's notes, each
// as many bytes as the header says, without zeros.
struct RecoveryHeader {
  char magic[8];
  ULONG version;
  ULONG headerLength;
  ULONG deckLength;
  ULONG nameLength;
  ULONG notesLength;
  LONG editorSlot;  // the card the editor's notes belong to, -1 for none
};
static_assert(sizeof(RecoveryHeader) == 32);

constexpr char RECOVERY_MAGIC[8] = {'T', 'S', 'Y', 'R', 'C', 'O', 'V', '\x1a'};
constexpr ULONG RECOVERY_VERSION = 1;
constexpr char COPY_SUFFIX[] = ".recovery";
constexpr char LOCK_SUFFIX[] = ".lock";
// A copy larger than any this program writes is damaged and never read whole.
constexpr std::size_t LONGEST_COPY = 64 * 1024;
// How long a second termination signal waits for the window to hand over the deck.
constexpr auto LAST_SNAPSHOT_WAIT = std::chrono::seconds(1);

struct RecoveryImage {
  CardTable deck;
  char fileName[sizeof currentFileName];
  char notes[NOTES_SIZE];
  LONG editorSlot;
};

struct Recovery {
  os::DeferredFile file;
  os::Debouncer debouncer{[] { WinPostMsg(hwndClient, UM_RECOVERY_SNAPSHOT, MPVOID, MPVOID); }};
  fs::path folder;
  std::optional<os::FileLock> ownLock;  // held while this program runs: its copy is in use
  std::string lastStored;               // what the copy holds or is about to hold; empty: none
  // A copy left by an ended program, on offer until the user answers.
  std::optional<os::FileLock> leftoverLock;
  fs::path leftoverCopy;
  RecoveryImage leftover;
  // Snapshots taken, for a second signal waiting for one.
  std::mutex mutex;
  std::condition_variable snapshotTaken;
  unsigned snapshots = 0;
  // Set once a signal ends the process: the close sequence that the exit routine still runs
  // cannot ask, and must not take that for a No.
  std::atomic<bool> forcedEnd{false};
};

// Never destroyed: its threads may still run while the process ends.
Recovery& R() {
  static Recovery* recovery = new Recovery;
  return *recovery;
}

fs::path CopyPath(const std::string& id) {
  return R().folder / (id + COPY_SUFFIX);
}

fs::path LockPath(const fs::path& copy) {
  fs::path lock = copy;
  return lock.replace_extension(LOCK_SUFFIX);
}

bool DeckHasChanges() {
  return deckModified || LONGFROMMR(WinSendMsg(hwndMle, MLM_QUERYCHANGED, MPVOID, MPVOID));
}

PFNWP editorProcBeforeRecovery = nullptr;

// Every edit reaches the notes MLE as a message, whichever way the user makes it; the changed
// flag it leaves moves the copy on.
MRESULT RecoveryEditorHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MRESULT result = editorProcBeforeRecovery(hwnd, msg, mp1, mp2);
  if (msg != WM_PAINT && R().ownLock &&
      LONGFROMMR(editorProcBeforeRecovery(hwnd, MLM_QUERYCHANGED, MPVOID, MPVOID)))
    R().debouncer.Touch();
  return result;
}

void Append(std::string* bytes, const void* data, std::size_t size) {
  bytes->append(static_cast<const char*>(data), size);
}

std::string EncodeDeck() {
  char notes[NOTES_SIZE];
  const ULONG notesLength = ExportEditorText(notes, sizeof notes);
  RecoveryHeader header{};
  std::memcpy(header.magic, RECOVERY_MAGIC, sizeof header.magic);
  header.version = RECOVERY_VERSION;
  header.headerLength = sizeof header;
  header.deckLength = sizeof cardTable;
  header.nameLength = static_cast<ULONG>(FieldTextLength(currentFileName, sizeof currentFileName));
  header.notesLength = notesLength;
  header.editorSlot = editorCardSlot >= 0 && editorCardSlot < cardTable.count ? editorCardSlot : -1;
  std::string bytes;
  Append(&bytes, &header, sizeof header);
  Append(&bytes, &cardTable, sizeof cardTable);
  Append(&bytes, currentFileName, header.nameLength);
  Append(&bytes, notes, notesLength);
  return bytes;
}

// A text of `length` bytes into a field, refused when it holds a zero or does not fit.
bool TakeText(const char* from, ULONG length, char* field, std::size_t size) {
  if (length >= size || std::memchr(from, 0, length) != nullptr) return false;
  std::memcpy(field, from, length);
  field[length] = '\0';
  return true;
}

bool DecodeDeck(const std::string& bytes, RecoveryImage* image) {
  RecoveryHeader header;
  if (bytes.size() < sizeof header) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, RECOVERY_MAGIC, sizeof header.magic) != 0 ||
      header.version != RECOVERY_VERSION || header.headerLength != sizeof header ||
      header.deckLength != sizeof image->deck || header.nameLength >= sizeof image->fileName ||
      header.notesLength >= sizeof image->notes ||
      bytes.size() != sizeof header + header.deckLength + header.nameLength + header.notesLength)
    return false;
  const char* at = bytes.data() + sizeof header;
  std::memcpy(&image->deck, at, sizeof image->deck);
  at += sizeof image->deck;
  if (!MakeDeckWellFormed(&image->deck) ||
      !TakeText(at, header.nameLength, image->fileName, sizeof image->fileName) ||
      !TakeText(at + header.nameLength, header.notesLength, image->notes, sizeof image->notes))
    return false;
  if (header.editorSlot < -1 || header.editorSlot >= image->deck.count) return false;
  image->editorSlot = header.editorSlot;
  return true;
}

std::optional<std::string> ReadSmallFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(LONGEST_COPY + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A copy older than its card file was overtaken by a later save of that file.
bool NewerThanItsFile(const RecoveryImage& image, const fs::path& copy) {
  if (image.fileName[0] == '\0') return true;
  std::error_code error;
  const fs::file_time_type fileTime = fs::last_write_time(image.fileName, error);
  if (error) return true;
  const fs::file_time_type copyTime = fs::last_write_time(copy, error);
  return error || copyTime > fileTime;
}

void RemoveLeftover(const fs::path& copy, os::FileLock* lock) {
  std::error_code ignored;
  fs::remove(copy, ignored);
  lock->RemoveAndRelease();
}

// Copies of programs that have ended, newest first, as far as a lock on each can be taken.
void FindLeftover() {
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(R().folder, error)) {
    std::error_code ignored;
    const fs::path& path = entry.path();
    if (path.extension() == COPY_SUFFIX && entry.is_regular_file(ignored)) {
      copies.emplace_back(entry.last_write_time(ignored), path);
    } else if (path.extension() == LOCK_SUFFIX &&
               !fs::exists(fs::path(path).replace_extension(COPY_SUFFIX), ignored)) {
      // A program killed without changes leaves only its lock.
      if (std::optional<os::FileLock> stray = os::FileLock::TryTake(path, false))
        stray->RemoveAndRelease();
    }
  }
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a > b; });
  for (const auto& [time, copy] : copies) {
    std::optional<os::FileLock> lock = os::FileLock::TryTake(LockPath(copy), true);
    if (!lock) continue;  // its program still runs
    const std::optional<std::string> bytes = ReadSmallFile(copy);
    if (!bytes || !DecodeDeck(*bytes, &R().leftover) || !NewerThanItsFile(R().leftover, copy)) {
      std::fprintf(stderr, "%s: %s is damaged or outdated and was removed\n",
                   program_invocation_short_name, copy.c_str());
      RemoveLeftover(copy, &*lock);
      continue;
    }
    R().leftoverLock = std::move(lock);
    R().leftoverCopy = copy;
    return;
  }
}

void UseCopy(const fs::path& copy, os::FileLock lock) {
  R().ownLock = std::move(lock);
  R().file.SetPath(copy, 0600);
}

// A name no other program uses, locked for as long as this one runs.
void ClaimOwnCopy() {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char id[32];
    std::snprintf(id, sizeof id, "deck-%08x%08x", random(), random());
    const fs::path copy = CopyPath(id);
    std::error_code ignored;
    if (fs::exists(copy, ignored)) continue;
    if (std::optional<os::FileLock> lock = os::FileLock::TryTake(LockPath(copy), true)) {
      UseCopy(copy, std::move(*lock));
      return;
    }
  }
}

void ReleaseLocks() {
  if (R().ownLock) R().ownLock->RemoveAndRelease();
  R().ownLock.reset();
  // A copy still on offer stays for the next start.
  if (R().leftoverLock) R().leftoverLock->RemoveAndRelease();
  R().leftoverLock.reset();
}

// The second termination signal ends the process at once: the window hands over the deck as it
// stands, if it still answers, and the copy is on the disk before the end.
void KeepCopyBeforeForcedEnd() {
  std::unique_lock lock(R().mutex);
  const unsigned before = R().snapshots;
  if (WinPostMsg(hwndClient, UM_RECOVERY_SNAPSHOT, MPVOID, MPVOID))
    R().snapshotTaken.wait_for(lock, LAST_SNAPSHOT_WAIT,
                               [before] { return R().snapshots != before; });
  lock.unlock();
  R().forcedEnd = true;
  R().file.Flush();
}

void RestoreLeftover() {
  RecoveryImage& image = R().leftover;
  if (image.editorSlot >= 0)
    CopyFieldText(image.deck.cards[image.editorSlot].notes, NOTES_SIZE, image.notes,
                  sizeof image.notes);
  cardTable = image.deck;
  EditorCardsReplaced();
  AdoptCurrentFile(image.fileName, sizeof image.fileName);
  maxTabWidth = 0;
  PostToWorker(UM_REBUILD_NOTEBOOK, MPVOID, MPVOID);
  UpdateTitle(hwndFrame);
  deckModified = TRUE;
}

}  // namespace

void StartRecovery() {
  // A program run again in the same process (as the tests do) starts afresh.
  EndRecovery();
  R().lastStored.clear();
  R().folder = os::StateFolder();
  if (!os::MakePrivateFolder(R().folder)) {
    std::fprintf(stderr, "%s: %s cannot be made: no recovery copy is kept\n",
                 program_invocation_short_name, R().folder.c_str());
    return;
  }
  os::SignalWatcher::instance().setLastWords(KeepCopyBeforeForcedEnd);
  editorProcBeforeRecovery = WinSubclassWindow(hwndMle, RecoveryEditorHook);
  FindLeftover();
  if (R().leftoverLock)
    WinPostMsg(hwndClient, UM_OFFER_RECOVERY, MPVOID, MPVOID);
  else
    ClaimOwnCopy();
}

void NoteDispatchedMessage() {
  if (!R().ownLock) return;
  if (!DeckHasChanges()) {
    // A load of notes marks the editor changed until the program clears the mark, which the
    // editor hook may have seen.
    R().debouncer.Cancel();
    if (!R().lastStored.empty()) DiscardRecoveryCopy();
    return;
  }
  R().debouncer.Touch();
}

bool RecoveryCopyPending() {
  return R().debouncer.Pending();
}

void KeepRecoveryCopy() {
  if (R().ownLock && !R().forcedEnd) {
    R().debouncer.Cancel();
    if (!DeckHasChanges()) {
      DiscardRecoveryCopy();
    } else if (std::string bytes = EncodeDeck(); bytes != R().lastStored) {
      R().lastStored = bytes;
      R().file.Store(std::move(bytes));
    }
  }
  {
    std::lock_guard lock(R().mutex);
    ++R().snapshots;
  }
  R().snapshotTaken.notify_all();
}

void DiscardRecoveryCopy() {
  if (R().forcedEnd) return;
  R().debouncer.Cancel();
  R().file.Remove();
  R().lastStored.clear();
}

void OfferRecovery() {
  if (!R().leftoverLock) return;
  os::FileLock lock = std::move(*R().leftoverLock);
  R().leftoverLock.reset();
  const ULONG answer = ShowMessage(hwndClient, IDMSG_RESTORERECOVERY, MB_QUERY | MB_YESNO, FALSE);
  if (answer == MBID_YES) {
    RestoreLeftover();
    UseCopy(R().leftoverCopy, std::move(lock));
    R().lastStored = ReadSmallFile(R().leftoverCopy).value_or(std::string());
  } else if (answer == MBID_NO) {
    RemoveLeftover(R().leftoverCopy, &lock);
  } else {
    lock.RemoveAndRelease();  // no answer: the copy waits for the next start
  }
  if (!R().ownLock) ClaimOwnCopy();
}

void EndRecovery() {
  R().debouncer.Cancel();
  R().file.Flush();
  ReleaseLocks();
}

void SetRecoveryDelays(ULONG quietMs, ULONG longestMs) {
  R().debouncer.SetDelays(std::chrono::milliseconds(quietMs), std::chrono::milliseconds(longestMs));
}
