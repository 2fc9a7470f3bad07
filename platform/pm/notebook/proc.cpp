// The window procedure of WC_NOTEBOOK and its registration.

#include <cstring>
#include <memory>

#include "platform/driver/driver.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/notebook/keys.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/system/notify.h"
#include "platform/pm/window/classes.h"

namespace pm {

namespace {

Notebook* NotebookOf(HWND hwnd) {
  return GetWindowObjectAs<Notebook>(hwnd);
}

// Only the major and minor bits of style reach the filter; when neither is set the filter is 0 and
// takes any page. An unknown order answers 0, the same as a search that finds nothing.
MRESULT QueryPageId(const Notebook& book, ULONG reference, USHORT order, USHORT style) {
  const NotebookPages& pages = book.pages();
  USHORT filter = style & (BKA_MAJOR | BKA_MINOR);
  switch (order) {
    case BKA_TOP:
      return MRFROMLONG(book.topPage());
    case BKA_FIRST:
      return MRFROMLONG(pages.first(filter));
    case BKA_LAST:
      return MRFROMLONG(pages.last(filter));
    case BKA_NEXT:
      return MRFROMLONG(pages.next(reference, filter));
    case BKA_PREV:
      return MRFROMLONG(pages.prev(reference, filter));
    default:
      return MRFROMLONG(0);
  }
}

// Without a buffer the answer is the text's length, not counting the terminating zero, so a caller
// must allocate one byte more to receive the whole text.
MRESULT QueryTabText(const Notebook& book, ULONG id, PBOOKTEXT text) {
  const NotebookPage* page = book.pages().find(id);
  if (page == nullptr) return MRFROMLONG(0);
  ULONG length = static_cast<ULONG>(page->tabText.size());
  if (text == nullptr || text->pString == nullptr) return MRFROMLONG(length);
  if (text->textLen == 0) return MRFROMLONG(0);
  // One byte is kept for the terminator: a textLen of 5 and a text of 8 characters copy 4 and
  // answer 4. The check for 0 above keeps textLen - 1 from wrapping to a huge unsigned value.
  ULONG copied = length < text->textLen - 1 ? length : text->textLen - 1;
  std::memcpy(text->pString, page->tabText.data(), copied);
  text->pString[copied] = '\0';
  return MRFROMLONG(copied);
}

// mp2 TRUE: rect holds the notebook's rectangle and becomes the page's; FALSE: the reverse.
MRESULT CalcPageRect(const Notebook& book, PRECTL rect, BOOL pageFromWindow) {
  if (rect == nullptr) return MRFROMLONG(FALSE);
  if (pageFromWindow) {
    // The layout is given a size only and answers relative to a corner at 0, 0, so the left and
    // bottom of the given rectangle are added back. With xLeft 100 and a page that begins 5 pels
    // in, the result begins at 105.
    RECTL page = book.layout().pageRect(rect->xRight - rect->xLeft, rect->yTop - rect->yBottom);
    *rect = RECTL{rect->xLeft + page.xLeft, rect->yBottom + page.yBottom, rect->xLeft + page.xRight,
                  rect->yBottom + page.yTop};
  } else {
    *rect = book.layout().notebookRectFor(*rect);
  }
  return MRFROMLONG(TRUE);
}

// The focus is taken before the turn, while the old page is still on top. An id of 0, which next
// and prev give at either end of the notebook, leaves both the focus and the page as they are.
MRESULT UserTurn(HWND hwnd, Notebook& book, ULONG id) {
  if (id == 0) return MRFROMLONG(FALSE);
  if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
  return MRFROMLONG(book.turnTo(id));
}

}  // namespace

// Turns each message into a call on the Notebook stored with the window. WM_CREATE stores it;
// whenever there is none, messages go straight to the default procedure. Cases that return have
// answered the message in full, while those that break also let WinDefWindowProc handle it.
static MRESULT NotebookWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto book = std::make_unique<Notebook>(hwnd);
    // This has to come before SetWindowObject, since book is empty once it has been moved from.
    // The FALSE returned below lets the window's creation go on.
    book->updateMinimumSize();
    SetWindowObject(hwnd, std::move(book));
    return MRFROMLONG(FALSE);
  }
  Notebook* book = NotebookOf(hwnd);
  if (book == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BKM_INSERTPAGE:
      return MRFROMLONG(book->insertPage(LONGFROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)));
    case BKM_DELETEPAGE:
      return MRFROMLONG(book->deletePages(LONGFROMMP(mp1), SHORT1FROMMP(mp2)));
    case BKM_TURNTOPAGE:
      return MRFROMLONG(book->turnTo(LONGFROMMP(mp1)));
    case BKM_QUERYPAGECOUNT:
      return MRFROMLONG(book->pages().count(LONGFROMMP(mp1), SHORT1FROMMP(mp2)));
    case BKM_QUERYPAGEID:
      return QueryPageId(*book, LONGFROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case BKM_QUERYPAGESTYLE: {
      const NotebookPage* page = book->pages().find(LONGFROMMP(mp1));
      // An unknown page answers 0 too, so the answer alone does not tell it from a page inserted
      // without style bits.
      return MRFROMLONG(page != nullptr ? page->style : 0);
    }
    case BKM_SETTABTEXT:
      return MRFROMLONG(book->setTabText(LONGFROMMP(mp1), static_cast<PCSZ>(PVOIDFROMMP(mp2))));
    case BKM_QUERYTABTEXT:
      return QueryTabText(*book, LONGFROMMP(mp1), static_cast<PBOOKTEXT>(PVOIDFROMMP(mp2)));
    case BKM_SETPAGEWINDOWHWND:
      return MRFROMLONG(book->setPageWindow(LONGFROMMP(mp1), HWNDFROMMP(mp2)));
    case BKM_QUERYPAGEWINDOWHWND: {
      const NotebookPage* page = book->pages().find(LONGFROMMP(mp1));
      return MRFROMLONG(page != nullptr ? page->window : NULLHANDLE);
    }
    case BKM_SETPAGEDATA:
      return MRFROMLONG(book->setPageData(LONGFROMMP(mp1), LONGFROMMP(mp2)));
    case BKM_QUERYPAGEDATA: {
      const NotebookPage* page = book->pages().find(LONGFROMMP(mp1));
      return MRFROMLONG(page != nullptr ? page->data : 0);
    }
    case BKM_SETDIMENSIONS:
      // The message carries the size in mp1 and the kind of dimension in mp2, while setDimensions
      // takes the kind first.
      return MRFROMLONG(
          book->setDimensions(SHORT1FROMMP(mp2), SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)));
    case BKM_QUERYDIMENSIONS: {
      const TabSize* size = book->layout().dimension(SHORT1FROMMP(mp2));
      return size != nullptr ? MRFROM2SHORT(size->cx, size->cy) : MRFROMLONG(0);
    }
    case BKM_SETNOTEBOOKCOLORS:
      // The slot comes in mp2 here but in mp1 when the color is queried.
      return MRFROMLONG(book->setColor(LONGFROMMP(mp2), static_cast<LONG>(LONGFROMMP(mp1))));
    case BKM_QUERYNOTEBOOKCOLORS:
      return MRFROMLONG(static_cast<ULONG>(book->color(LONGFROMMP(mp1))));
    case BKM_CALCPAGERECT:
      return CalcPageRect(*book, static_cast<PRECTL>(PVOIDFROMMP(mp1)), LONGFROMMP(mp2));
    case BKM_INVALIDATETABS:
      NotifyChanged(hwnd, kChangeContents);
      return MRFROMLONG(TRUE);
    case BKM_INPUTTAB:
      return UserTurn(hwnd, *book, LONGFROMMP(mp1));
    case BKM_INPUTSCROLL:
      // Scrolling a row takes the focus as a user's turn does, but leaves the top page alone.
      if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
      book->scrollRow(LONGFROMMP(mp1) != 0, LONGFROMMP(mp2) != 0);
      return MRFROMLONG(TRUE);
    case BKM_INPUTPAGEBUTTON: {
      ULONG top = book->topPage();
      return UserTurn(hwnd, *book,
                      LONGFROMMP(mp1) ? book->pages().next(top) : book->pages().prev(top));
    }
    case WM_CHAR: {
      // TabTarget is asked before PageForKey, so a key that moves the focus never turns a page as
      // well.
      if (const HWND next = TabTarget(*book, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2))) {
        WinSetFocus(HWND_DESKTOP, next);
        return MRFROMLONG(TRUE);
      }
      ULONG page = PageForKey(*book, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      if (page == 0) return PassKeyOn(hwnd, mp1, mp2);
      book->turnTo(page);
      // The key counts as used whether or not the turn succeeded, so the result of turnTo is not
      // passed back.
      return MRFROMLONG(TRUE);
    }
    case WM_SHOW:
      if (LONGFROMMP(mp1)) book->showPendingPageWindow();
      break;
    case WM_SIZE:
      book->keepTopInView();
      book->resizePageWindow();
      break;
    case WM_PAINT: {
      // A page window put off while drawing was suspended gets its chance here when no WM_SHOW
      // arrives.
      book->showPendingPageWindow();
      // Nothing is drawn between begin and end, but the pair validates the update region; without
      // it WM_PAINT would keep coming.
      WinEndPaint(WinBeginPaint(hwnd, NULLHANDLE, nullptr));
      return MRFROMLONG(0);
    }
    case WM_PRESPARAMCHANGED:
      // A new font is reported as changed contents as well. Every other presentation parameter is
      // reported as a color change.
      NotifyChanged(
          hwnd, LONGFROMMP(mp1) == PP_FONTNAMESIZE ? kChangeFont | kChangeContents : kChangeColors);
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void RegisterNotebookClass() {
  RegisterPublicClass(WC_NOTEBOOK, NotebookWindowProc, 0, 0);
}

}  // namespace pm
