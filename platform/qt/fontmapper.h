#pragma once
// The window system's fonts (face names, point or pel sizes) as Qt fonts, and their metrics in
// the window system's records. Safe on any thread: the worker measures tab texts too, and Qt's
// fonts may be measured off the GUI thread; one lock keeps the cache.

#include <QFont>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/pm/gpi/font.h"

namespace pm::qt {

class FontMapper {
 public:
  static FontMapper& instance();

  QFont fontFor(const FontRequest& request);
  FONTMETRICS metricsFor(const FontRequest& request);
  LONG textWidth(const FontRequest& request, std::string_view cp437Text);

  // The request a Qt font answers to (for the font dialog's answer).
  static FontRequest requestFor(const QFont& font);

 private:
  FontMapper() = default;
  static std::string keyOf(const FontRequest& request);
  static QFont makeFont(const FontRequest& request);
  FONTMETRICS measure(const FontRequest& request);

  std::mutex mutex_;
  std::map<std::string, QFont> fonts_;
  // A font's metrics do not change while it is in effect: measured once per request.
  std::map<std::string, FONTMETRICS> metrics_;
};

// An outline font (one drawn at any size from its outlines), not a font of fixed bitmap sizes.
bool IsOutlineFont(const QFont& font);

// The family Qt uses for a face name of the window system ("Helv", "Tms Rmn", "Courier" ...).
QString FamilyForFace(const std::string& face);

}  // namespace pm::qt
