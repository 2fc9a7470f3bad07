/*
 * Holds the state of one MLE window around its MleEditor and moves text between the editor and a
 * buffer the program supplies. setImportExport has to provide that buffer before importText or
 * exportText can move bytes. Both advance the caller's position, so repeated calls walk through a
 * long text. Changes of text, font and refresh are stored first and reported afterwards.
 */
#include "platform/pm/mle/mle.h"

#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/gpi/windowfonts.h"
#include "platform/pm/system/notify.h"

namespace pm {

const Mle* FindMle(HWND hwnd) {
  return GetWindowObjectAs<Mle>(hwnd);
}

Mle::Mle(HWND hwnd, ULONG style)
    : hwnd_(hwnd), style_(style), readOnly_((style & MLS_READONLY) != 0) {}

void Mle::changed(unsigned what) const {
  NotifyChanged(hwnd_, what);
}

bool Mle::setFormat(ULONG format) {
  if (format > MLFIE_WINFMT) return false;
  format_ = format;
  return true;
}

// Keeps the pointer without copying the buffer, so the memory must stay valid for as long as
// imports and exports use it.
void Mle::setImportExport(PVOID buffer, ULONG size) {
  buffer_ = static_cast<PBYTE>(buffer);
  bufferSize_ = buffer_ != nullptr ? size : 0;
}

ULONG Mle::exportText(PIPT at, PULONG count) const {
  if (at == nullptr || count == nullptr || buffer_ == nullptr) return 0;
  const std::string& text = editor_.text().text();
  if (*at < 0 || static_cast<size_t>(*at) > text.size()) return 0;
  size_t left = text.size() - static_cast<size_t>(*at);
  // With 10 bytes of text, *at 6, *count 20 and a 3-byte buffer this copies 3 bytes, leaving *at 9
  // and *count 17; the next call copies the last byte.
  ULONG n = static_cast<ULONG>(std::min<size_t>({*count, bufferSize_, left}));
  std::memcpy(buffer_, text.data() + *at, n);
  *at += static_cast<IPT>(n);
  *count -= n;
  return n;
}

ULONG Mle::importText(PIPT at, ULONG count) {
  if (at == nullptr || buffer_ == nullptr) return 0;
  if (*at < 0 || *at > editor_.text().length()) return 0;
  ULONG n = std::min(count, bufferSize_);
  ULONG inserted = editor_.import(*at, std::string_view(reinterpret_cast<const char*>(buffer_), n));
  *at += static_cast<IPT>(inserted);
  changed(kChangeContents);
  return inserted;
}

void Mle::setFont(const FATTRS& font) {
  font_ = font;
  hasFont_ = true;
  SetWindowFont(hwnd_, font);
  changed(kChangeFont);
}

void Mle::setRefresh(bool on) {
  if (refresh_ == on) return;
  refresh_ = on;
  changed(kChangeUpdate);
}

}  // namespace pm
