// The settings in the user profile: which stored values are taken at start, which are removed,
// and what is written back when the program ends.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "prefs/settings.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

// Scenarios write values into the user profile, run the program over them, and check what the
// profile holds afterwards. Blob and DriverData build the stored bytes, and a row of Stored gives
// both the input and the expected result. The values must be written before the run, since the
// program reads them while starting, and the final profile is read after the run, once Close has
// ended the program.
struct Colours {
  LONG fg, bg, deck;
};

const Colours kInitial{CLR_BLACK, CLR_WHITE, CLR_WHITE};
// Differs from kInitial in all three colours, so each one shows whether it was restored.
const Colours kStored{CLR_DARKBLUE, CLR_YELLOW, CLR_PALEGRAY};

std::string Blob(const Colours& c, const std::string& reserved1 = {},
                 const std::string& reserved2 = {}) {
  // ProfileBytes is given the background before the foreground, the reverse of their order in
  // Colours.
  std::string blob = ProfileBytes(0, 0, 400, 300, c.bg, c.fg, c.deck);
  // The extra byte is the terminating null, so an empty text writes one zero. The text must leave
  // room for it: at most 9 characters here and 129 in the second field.
  std::memcpy(blob.data() + offsetof(ProfileBlob, reservedText1), reserved1.c_str(),
              reserved1.size() + 1);
  std::memcpy(blob.data() + offsetof(ProfileBlob, reservedText2), reserved2.c_str(),
              reserved2.size() + 1);
  return blob;
}

std::string DriverData(std::size_t size) {
  std::string data(size, '\0');
  // Neighbouring bytes differ (1, 8, 15 and so on), so cut or shifted data would not compare
  // equal.
  for (std::size_t i = 0; i < size; ++i)
    data[i] = static_cast<char>(i * 7 + 1);
  return data;
}

struct Stored {
  const char* name;
  std::string version;
  std::string profile;
  std::optional<std::string> driverData;
  Colours during;                          // the view colours while the program runs
  bool driverDataKept;                     // still in the profile once start-up is done
  std::optional<std::string> driverAfter;  // written back at the end after being removed
  std::string profileAfter;
};

class StoredSettings : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredSettings, AreTakenOrDroppedAsTheirValuesSay) {
  const Stored& stored = GetParam();
  Scenario s;
  WriteProfileValue("Version", stored.version);
  WriteProfileValue("Profile", stored.profile);
  if (stored.driverData) WriteProfileValue("DriverData", *stored.driverData);
  s.run({}, [&] {
    EXPECT_EQ(ViewColour(0), stored.during.fg);
    EXPECT_EQ(ViewColour(1), stored.during.bg);
    EXPECT_EQ(ViewColour(2), stored.during.deck);
    EXPECT_EQ(ProfileValue("DriverData").has_value(), stored.driverDataKept);
    // Removed now, DriverData comes back at the end only when start-up took it.
    PrfWriteProfileData(HINI_USERPROFILE, SETTINGS_APP, SETTINGS_KEY_DRIVERDATA, nullptr, 0);
    Close();
  });
  EXPECT_EQ(ProfileValue("Version"), Le32(1000));
  EXPECT_EQ(ProfileValue("Profile"), stored.profileAfter);
  EXPECT_EQ(ProfileValue("DriverData"), stored.driverAfter);
}

// Version 999 removes the stored keys, whereas a version of two bytes removes nothing and takes
// nothing. With a shortened profile, neither the colours nor the driver data are taken. A card
// foreground equal to its background drops the deck colour as well. Driver data counts from 44
// bytes: 43 bytes stay in the profile untouched, but do not come back once removed.
INSTANTIATE_TEST_SUITE_P(
    Profiles, StoredSettings,
    ::testing::Values(Stored{"Taken", Le32(1000), Blob(kStored, "r1", "r2"), DriverData(44),
                             kStored, true, DriverData(44), Blob(kStored, "r1", "r2")},
                      Stored{"OtherVersionRemovesEveryKey", Le32(999), Blob(kStored),
                             DriverData(60), kInitial, false, std::nullopt, Blob(kInitial)},
                      Stored{"TwoByteVersionTakesNothingAndRemovesNothing", Le32(1000).substr(0, 2),
                             Blob(kStored), DriverData(60), kInitial, true, std::nullopt,
                             Blob(kInitial)},
                      Stored{"ProfileOf491Bytes", Le32(1000), Blob(kStored).substr(0, 491),
                             DriverData(60), kInitial, true, std::nullopt, Blob(kInitial)},
                      Stored{"EqualCardColoursRestoreNoColour", Le32(1000),
                             Blob({CLR_DARKBLUE, CLR_DARKBLUE, CLR_PALEGRAY}), std::nullopt,
                             kInitial, false, std::nullopt, Blob(kInitial)},
                      Stored{"DriverDataOf43BytesIsNotTaken", Le32(1000), Blob(kStored),
                             DriverData(43), kStored, true, std::nullopt, Blob(kStored)},
                      Stored{"DriverDataOf44BytesIsWrittenBack", Le32(1000), Blob(kStored),
                             DriverData(44), kStored, true, DriverData(44), Blob(kStored)}),
    [](const ::testing::TestParamInfo<Stored>& param) { return std::string(param.param.name); });

TEST(StoredSettings, ReservedTextsWithoutTheirEndAreCutToTheirField) {
  Scenario s;
  std::string blob = Blob(kStored);
  // Fills all 10 bytes, leaving no null. The program gives the last byte up to one, which leaves 9
  // characters here and 129 of the 130 in the second field.
  std::memset(blob.data() + offsetof(ProfileBlob, reservedText1), 'r', 10);
  std::memset(blob.data() + offsetof(ProfileBlob, reservedText2), 's', 130);
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", blob);
  s.run({}, [] { Close(); });
  EXPECT_EQ(ProfileValue("Profile"), Blob(kStored, std::string(9, 'r'), std::string(129, 's')));
}

}  // namespace
}  // namespace scenario
