#include "cards/print.h"

#include <cerrno>
#include <cstdio>

#include "base/fieldtext.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardtable.h"
#include "platform/os/device.h"
#include "resources/ids.h"
#include "view/pagesync.h"

namespace {

constexpr PCSZ PRINTER_DEVICE = "lpt1";

void PrintNotes(std::FILE* printer, const char* notes, std::size_t fieldSize) {
  std::fprintf(printer, "%.*s\n\n", static_cast<int>(FieldTextLength(notes, fieldSize)), notes);
}

void TellPrintFailed(ULONG messageId) {
  ShowMessage(hwndClient, messageId, MB_ERROR, TRUE);
}

// The job is named as the window is, so that the print queue shows which deck it came from.
std::FILE* OpenPrinter() {
  char title[CCHMAXPATH + 64] = "";
  WinQueryWindowText(WinWindowFromID(hwndFrame, FID_TITLEBAR), sizeof title, title);
  std::FILE* printer = OpenDeviceStream(PRINTER_DEVICE, "w", title);
  if (printer == nullptr)
    TellPrintFailed(errno == ENODEV ? IDMSG_NOPRINTER : IDMSG_CANNOTOPENPRINTER);
  return printer;
}

// A spooler that refuses the job (no default queue) is known only once its input is closed.
BOOL ClosePrinter(std::FILE* printer) {
  const bool written = std::ferror(printer) == 0;
  const bool closed = std::fclose(printer) == 0;
  if (written && closed) return TRUE;
  TellPrintFailed(IDMSG_PRINTREFUSED);
  return FALSE;
}

}  // namespace

BOOL PrintAll() {
  std::FILE* printer = OpenPrinter();
  if (printer == nullptr) return FALSE;
  for (LONG k = 0; k < cardTable.count; ++k)
    PrintNotes(printer, cardTable.cards[cardTable.cards[k].sortOrder].notes, NOTES_SIZE);
  return ClosePrinter(printer);
}

BOOL PrintCurrent() {
  // After New or the deletion of the last card the MLE still holds the text of a card that is
  // gone; only the card on top is ever printed.
  if (!EditorHoldsTopCard()) {
    ShowMessage(hwndClient, IDMSG_NOCURRENTCARD, MB_ERROR, FALSE);
    return FALSE;
  }
  char buffer[NOTES_SIZE];
  ExportEditorText(buffer, sizeof buffer);

  std::FILE* printer = OpenPrinter();
  if (printer == nullptr) return FALSE;
  PrintNotes(printer, buffer, sizeof buffer);
  return ClosePrinter(printer);
}
