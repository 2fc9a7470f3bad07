#pragma once
// The colours of the window system's default colour table and of presentation parameters, as Qt
// colours.

#include <QColor>
#include <optional>

class QWidget;

#include "platform/pm/pmwin.h"

namespace pm::qt {

// The RGB value of a default colour table index (CLR_*); nullopt for CLR_DEFAULT and unknowns.
std::optional<QColor> ColorFromIndex(LONG index);

// A window's colour presentation parameter: the RGB form (rgbId) or the index form (indexId),
// whichever the window or its owners set; nullopt when none is set.
std::optional<QColor> PresParamColor(HWND hwnd, ULONG rgbId, ULONG indexId);

// Fills the widget with the window's background colour parameter when it has one, with its
// partner fixed too: the foreground parameter, else black or white, whichever stands out, so
// the labels on it never take a theme's text colour meant for the theme's own background.
void ApplyBackgroundColor(QWidget& widget, HWND hwnd);

}  // namespace pm::qt
