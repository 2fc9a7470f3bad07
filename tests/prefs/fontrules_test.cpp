// The two pure rules of the font command: the pel size of an outline font and the ISO 9241
// warning.

#include <memory>

#include <gtest/gtest.h>

#include "platform/driver/driver.h"
#include "prefs/fontsel.h"
#include "resources/ids.h"

namespace {

// A screen of the given font resolution. The window system keeps every driver it was given for
// the life of the process, so one is installed and set anew for each case.
class ResolutionDriver : public pm::Driver {
 public:
  static void Set(LONG h, LONG v) {
    static ResolutionDriver* driver = [] {
      auto owned = std::make_unique<ResolutionDriver>();
      ResolutionDriver* raw = owned.get();
      pm::SetDriver(std::move(owned));
      return raw;
    }();
    driver->h_ = h;
    driver->v_ = v;
  }
  void fontResolution(LONG& horizontal, LONG& vertical) override {
    horizontal = h_;
    vertical = v_;
  }

 private:
  LONG h_ = 96, v_ = 96;
};

constexpr FIXED Points(double p) {
  return static_cast<FIXED>(p * 65536);
}

TEST(ComputeOutlineFontSize, DividesByTheInchFirstAndTruncates) {
  const struct {
    FIXED size;
    LONG h, v;
    LONG height, width;
  } cases[] = {
      {Points(10), 96, 96, 13, 13},  {Points(12), 96, 96, 15, 15},
      {Points(24), 96, 96, 31, 31},  {Points(9), 96, 96, 12, 12},
      {Points(18), 96, 96, 24, 24},  {Points(12), 120, 120, 19, 19},
      {Points(12), 120, 96, 15, 19}, {Points(10.5), 96, 96, 13, 13},
      {Points(1), 96, 96, 1, 1},     {0, 96, 96, 0, 0},
  };
  for (const auto& c : cases) {
    ResolutionDriver::Set(c.h, c.v);
    FATTRS attrs{};
    attrs.lMaxBaselineExt = 99;
    attrs.lAveCharWidth = 99;
    attrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
    ComputeOutlineFontSize(c.size, &attrs);
    EXPECT_EQ(attrs.lMaxBaselineExt, c.height) << c.size / 65536.0 << " pt at " << c.v;
    EXPECT_EQ(attrs.lAveCharWidth, c.width) << c.size / 65536.0 << " pt at " << c.h;
    EXPECT_EQ(attrs.fsFontUse, FATTR_FONTUSE_OUTLINE);
  }
}

// The pel count is the unsigned low half of a 32-bit product: 39999 stays positive, and a
// product past 32 bits wraps.
TEST(ComputeOutlineFontSize, TakesTheLow16BitsOfA32BitProductUnsigned) {
  const struct {
    LONG resolution;
    LONG pels;
  } cases[] = {{96, 39999}, {192, 14463}};
  for (const auto& c : cases) {
    ResolutionDriver::Set(c.resolution, c.resolution);
    FATTRS attrs{};
    ComputeOutlineFontSize(Points(30000), &attrs);
    EXPECT_EQ(attrs.lMaxBaselineExt, c.pels) << c.resolution;
    EXPECT_EQ(attrs.lAveCharWidth, c.pels) << c.resolution;
  }
}

TEST(IsoComplianceWarning, NamesMessage29Or28OrNone) {
  const BYTE all =
      FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024 | FM_ISO_9518_640;
  const struct {
    USHORT selection;
    BYTE failed;
    ULONG message;
  } cases[] = {
      {0, 0, IDMSG_FONTNOTTESTED},
      {0, all, IDMSG_FONTNOTTESTED},
      {FM_SEL_BOLD | FM_SEL_ITALIC, 0, IDMSG_FONTNOTTESTED},
      {FM_SEL_ISO9241_TESTED, all, IDMSG_FONTNOTCOMPLIANT},
      {FM_SEL_ISO9241_TESTED, 0xFF, IDMSG_FONTNOTCOMPLIANT},
      {FM_SEL_ISO9241_TESTED, all & ~FM_ISO_9518_640, 0},
      {FM_SEL_ISO9241_TESTED, all & ~FM_ISO_9517_1024, 0},
      {FM_SEL_ISO9241_TESTED, 0xE0, 0},
      {FM_SEL_ISO9241_TESTED, 0, 0},
  };
  for (const auto& c : cases) {
    FONTMETRICS metrics{};
    metrics.fsSelection = c.selection;
    metrics.panose.fbFailedISO = c.failed;
    EXPECT_EQ(IsoComplianceWarning(&metrics), c.message)
        << "fsSelection " << c.selection << " failed " << int{c.failed};
  }
}

}  // namespace
