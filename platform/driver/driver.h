#pragma once
// The display driver interface. The core owns every window's state; a driver shows that state
// and turns the user's input into core input (see platform/driver/input.h). Every hook has a
// default that does nothing, so a driver overrides only what it shows.
//
// Threads: every hook except wake() and the font and system-value hooks is called on the UI
// thread (the thread that called the first WinInitialize), between window procedures, never
// inside a send from another thread being half done. wake() may be called from any thread. The
// font and system-value hooks are called on whichever thread measures (the worker measures tab
// texts too), one call at a time: the window system serialises them.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pm/gpi/nullmetrics.h"
#include "platform/pm/pmgpi.h"

namespace pm {

// What changed about a window, for Driver::changed.
enum Change : unsigned {
  kChangeText = 1u << 0,        // window text, title bar text
  kChangeGeometry = 1u << 1,    // position or size
  kChangeVisibility = 1u << 2,  // WS_VISIBLE
  kChangeEnabled = 1u << 3,     // WS_DISABLED
  kChangeStyle = 1u << 4,       // other style bits
  kChangeUpdate = 1u << 5,      // window update or a control's refresh switched on or off
  kChangeContents = 1u << 6,    // a control's own state: pages, tabs, items, text, selection
  kChangeColors = 1u << 7,      // colours or presentation parameters
  kChangeFont = 1u << 8,
  kChangeFocus = 1u << 9,
  kChangeOrder = 1u << 10,  // z-order, activation
  kChangeMenu = 1u << 11,   // menu items and their attributes
  kChangePaint = 1u << 12,  // invalidated: the window should be drawn again
};

// Sizes of a frame window's decorations and of the screen, in pels. The core lays a frame's
// title bar, menu bar and client out with them; the defaults are the null driver's.
struct FrameMetrics {
  LONG sizeBorder = 4;    // FCF_SIZEBORDER
  LONG dialogBorder = 3;  // FCF_DLGBORDER
  LONG thinBorder = 1;    // FCF_BORDER
  LONG titleBar = 20;     // the row of the title bar, system menu and min/max buttons
  LONG menuBar = 20;      // FCF_MENU
  LONG screenCx = 1024;   // a maximised frame fills the screen
  LONG screenCy = 768;
};

// The clipboard of Cut, Copy and Paste, or the primary selection: the text the user selected
// last, which a middle click pastes.
enum class ClipboardKind { kClipboard, kPrimarySelection };

class Driver {
 public:
  virtual ~Driver() = default;

  // Connects to the display; false with a one-line reason when there is none.
  virtual bool connect(std::string& error) {
    (void)error;
    return true;
  }
  virtual void disconnect() {}

  // Delivers pending user input to the core and waits at most maxWait for more, returning
  // early when wake() is called. Called by WinGetMsg and the modal loops of the UI thread.
  virtual void pump(std::chrono::milliseconds maxWait) { (void)maxWait; }
  // Called with the window system's lock held: it must not block or call into the window system.
  virtual void wake() {}
  // Called on the UI thread right before a pump that waits, when the core has done all it had
  // to do for the user's last action: no thread runs or is about to run a request. The states the
  // windows passed through since the last call were the core's steps towards this one; a driver
  // that shows only this one shows each action as a single change.
  virtual void settled() {}

  virtual void created(HWND hwnd) { (void)hwnd; }
  virtual void destroyed(HWND hwnd) { (void)hwnd; }
  virtual void changed(HWND hwnd, unsigned changes) {
    (void)hwnd;
    (void)changes;
  }

  virtual FrameMetrics frameMetrics() { return {}; }

  // WinPopupMenu opened a pop-up menu: its owner and position (in its parent's coordinates) are
  // readable with pm::PopupMenuState; an item is chosen or the menu dismissed through
  // platform/pm/input/userinput.h.
  virtual void popupMenu(HWND menu) { (void)menu; }

  virtual void beep(ULONG frequency, ULONG durationMs) {
    (void)frequency;
    (void)durationMs;
  }
  virtual void alarm(ULONG style) { (void)style; }

  // Fonts and system values (see platform/pm/gpi/nullmetrics.h for the defaults). A driver answers
  // from its real fonts; the metrics it returns carry fsSelection and panose as the font has them.
  virtual FONTMETRICS fontMetrics(const FontRequest& font) { return NullFontMetrics(font); }
  // The advance width of the bytes (code page 437) in that font, in pels.
  virtual LONG textWidth(const FontRequest& font, std::string_view text) {
    return NullTextWidth(font, text);
  }
  // The screen's font resolution in dots per inch.
  virtual void fontResolution(LONG& horizontal, LONG& vertical) {
    horizontal = kNullFontResolution;
    vertical = kNullFontResolution;
  }
  // The screen's size comes from frameMetrics(), so that the two always agree.
  virtual LONG systemValue(LONG index) {
    if (index == SV_CXSCREEN) return frameMetrics().screenCx;
    if (index == SV_CYSCREEN) return frameMetrics().screenCy;
    return NullSystemValue(index);
  }

  // The character cell of the dialog font in pels. Dialog templates measure in dialog units,
  // a quarter of the cell across and an eighth of it up, so an 8 x 16 cell gives 2 pels a unit.
  virtual void dialogCharCell(LONG& cx, LONG& cy) {
    cx = 8;
    cy = 16;
  }

  // The desktop's clipboard or primary selection, as code page 437 text (nullopt: no text on
  // it), with the characters code page 437 cannot hold left out and `dropped` set when there
  // were any. A driver that has none returns false and the core keeps one of its own.
  virtual bool readClipboard(ClipboardKind kind, std::optional<std::string>& text, bool& dropped) {
    (void)kind;
    (void)text;
    (void)dropped;
    return false;
  }
  virtual bool writeClipboard(ClipboardKind kind, const std::optional<std::string>& text) {
    (void)kind;
    (void)text;
    return false;
  }
};

// Installs the driver the window system runs on; the default is a driver that shows nothing.
void SetDriver(std::unique_ptr<Driver> driver);
Driver& CurrentDriver();

}  // namespace pm
