/*
 * Checks how a key and a language become a text. Each test loads a generated property list into
 * the global towerPositions, sets the device language or the stored choice, and calls
 * QorMultiLanguageString, which settles LanguageID and picks the text at that index. Because the
 * texts carry their own index, a returned string shows which column was read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameGlobals.h"
#include "support/ServicesFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "game/core/CaseText.h"

namespace {

// A table where the text of language i is "Score i"; "Short" has only 12 texts, "Tiny" 3.
std::string tablePlist() {
  // Count texts have the indices 0 to count - 1. The 55 of "Score" cover ids 0 to 54, "Short" ends
  // at 11 and so still has column 10, and "Tiny" ends at 2 and does not.
  auto array = [](const std::string& word, int count) {
    std::string xml = "<array>";
    for (int i = 0; i < count; ++i)
      xml += "<string>" + word + " " + std::to_string(i) + "</string>";
    return xml + "</array>";
  };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
         "<key>Score</key>" +
         array("Score", 55) + "<key>Short</key>" + array("Short", 12) + "<key>Tiny</key>" +
         array("Tiny", 3) + "<key>NotAnArray</key><string>x</string>" + "</dict></plist>";
}

// Gives each test a fresh table and a way to store a language choice. The guard for the globals is
// declared before the services, so it is destroyed after them and puts the globals back last.
class LocalisedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = services.tempDir() + "Table.plist";
    std::ofstream(path) << tablePlist();
    towerPositions = loadLocalisationTable(path);
  }
  // Both keys are needed: an id stored without the flag is ignored in favour of the device
  // language.
  void chooseLanguage(int id) {
    PersistentKeys::IsLocalAppLanguage.write(true);
    PersistentKeys::MyMultiLanguageID.write(id);
  }

  // The table and the language go back as they were.
  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::ServicesFixture services;
};

// "NotAnArray" holds a plain string and must be left out, which leaves three entries.
TEST_F(LocalisedTextTest, ReadsTheTableAsArraysOfTexts) {
  EXPECT_EQ(towerPositions.size(), 3u);
  EXPECT_EQ(towerPositions.at("Score").size(), 55u);
  EXPECT_EQ(towerPositions.count("NotAnArray"), 0u);
}

struct DeviceCase {
  const char* code;
  int languageId;
};

class DeviceLanguageTest : public LocalisedTextTest,
                           public testing::WithParamInterface<DeviceCase> {};

// The lookup comes before the check of LanguageID, since it is the lookup that settles the id.
TEST_P(DeviceLanguageTest, SettlesTheDeviceLanguage) {
  services.device().setLanguageCode(GetParam().code);
  const int id = GetParam().languageId;
  EXPECT_STREQ(QorMultiLanguageString("Score"), ("Score " + std::to_string(id)).c_str());
  EXPECT_EQ(LanguageID, id);
}

// An unknown code and an empty one both end at 10, the same id as "en".
INSTANTIATE_TEST_SUITE_P(
    Codes, DeviceLanguageTest,
    testing::Values(DeviceCase{"en", 10}, DeviceCase{"de", 10}, DeviceCase{"hr", 22},
                    DeviceCase{"lv", 31}, DeviceCase{"th", 49}, DeviceCase{"pt", 38},
                    DeviceCase{"zh", 54}, DeviceCase{"xx", 10}, DeviceCase{"", 10}),
    [](const auto& info) { return coretest::caseNameOfText(info.param.code); });

struct ChoiceCase {
  bool chosen;
  int storedId;
  const char* deviceCode;
  int languageId;
};

class StoredChoiceTest : public LocalisedTextTest,
                         public testing::WithParamInterface<ChoiceCase> {};

// The text itself does not matter here; the call is made for its effect on LanguageID.
TEST_P(StoredChoiceTest, AValidStoredChoiceWins) {
  const ChoiceCase& c = GetParam();
  services.device().setLanguageCode(c.deviceCode);
  PersistentKeys::IsLocalAppLanguage.write(c.chosen);
  PersistentKeys::MyMultiLanguageID.write(c.storedId);
  QorMultiLanguageString("Score");
  EXPECT_EQ(LanguageID, c.languageId);
}

// Ids 0 to 54 are accepted. With 55, -1 or 1000000 stored, the device code decides, so "fr" gives
// 19 and "ru" gives 41.
INSTANTIATE_TEST_SUITE_P(
    Choices, StoredChoiceTest,
    testing::Values(ChoiceCase{true, 54, "en", 54},   // the choice wins over the device
                    ChoiceCase{true, 13, "fr", 10},   // a stored 13 is folded as well
                    ChoiceCase{true, 0, "fr", 0},     // id 0 is a real choice
                    ChoiceCase{false, 54, "fr", 19},  // no choice made: the device
                    ChoiceCase{true, 55, "fr", 19},   // out of the table: the device
                    ChoiceCase{true, -1, "ru", 41},   // likewise
                    ChoiceCase{true, 1000000, "en", 10}),
    [](const auto& info) {
      const ChoiceCase& c = info.param;
      return stagekit::test::caseName(std::string(c.chosen ? "chosen " : "not chosen ") +
                                      std::to_string(c.storedId) + " " + c.deviceCode);
    });

// Language 41 lies beyond both short arrays. "Short" falls back to its column 10, while "Tiny" has
// no such column and yields its key. The fallback concerns the one text, so LanguageID stays 41.
TEST_F(LocalisedTextTest, ShortArraysFallBackToColumnTenThenToTheKey) {
  chooseLanguage(41);
  EXPECT_STREQ(QorMultiLanguageString("Short"), "Short 10");
  EXPECT_STREQ(QorMultiLanguageString("Tiny"), "Tiny");
  EXPECT_STREQ(QorMultiLanguageString("Missing key"), "Missing key");
  EXPECT_EQ(LanguageID, 41);
}

TEST_F(LocalisedTextTest, TextsStayValidAndRepeat) {
  const char* first = QorMultiLanguageString("Score");
  const char* missing = QorMultiLanguageString(std::string("Not there"));
  // Compares addresses, not characters: a repeated lookup must return the same pointer. The
  // missing key was passed as a temporary string that is gone by now, so its text has to live in
  // storage of its own.
  EXPECT_EQ(QorMultiLanguageString("Score"), first);
  EXPECT_EQ(QorMultiLanguageString("Not there"), missing);
  EXPECT_STREQ(missing, "Not there");
}

TEST_F(LocalisedTextTest, AMissingTableGivesKeys) {
  towerPositions = loadLocalisationTable(services.tempDir() + "NoSuchTable.plist");
  EXPECT_TRUE(towerPositions.empty());
  EXPECT_STREQ(QorMultiLanguageString("Score"), "Score");
}

}  // namespace
