// Damaged files: each kind of file the game reads (picture, localisation table, font map,
// TrueType font, .fnt, particle description, physics shapes, capture) is damaged in turn in a
// copy of the asset pack (missing, empty, cut short, garbage, another kind of file in its
// place, larger than any reader reads: a sparse file of gigabytes, so no disk is used); the game
// then starts and every screen opens and runs, and the file's reader says what went wrong in an
// error line naming the file. A new screen joins through the screen table (ScreenNavigation) or a
// row of menuScreens(); a new kind of file through a row of kKinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "activity/frame/ScreenCapture.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/picker/LavelScreen.h"
#include "core/ScreenNavigation.h"
#include "menus/shop/ShopScreen.h"
#include "minigames/physics/GB2ShapeCache-x.h"
#include "stagekit/Director.h"
#include "stagekit/FontLibrary.h"
#include "stagekit/Label.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

namespace {
namespace fs = std::filesystem;
using namespace stagekit;

// ---- the screens ------------------------------------------------------------------------------

// A screen the game can show: how to bring it up once the game has launched.
struct ScreenRow {
  const char* name;
  std::function<void(test::Harness&)> open;
};

void replaceWith(test::Harness& h, Scene* scene) {
  if (scene) h.runScene(scene);
}

// The menus' screens and popups; the screens of the navigation table join by themselves.
const std::vector<ScreenRow>& menuScreens() {
  static const std::vector<ScreenRow> rows = {
      {"home", [](test::Harness&) {}},
      {"mini-game list", [](test::Harness& h) { h.tap(HomeLayout::kMiniGameHitArea.position); }},
      {"language popup", [](test::Harness& h) { h.tap(HomeLayout::kLanguageHitArea.position); }},
      {"picker", [](test::Harness& h) { replaceWith(h, LavelScreen::scene()); }},
      {"shop",
       [](test::Harness& h) {
         if (ShopScreen* shop = ShopScreen::create()) h.runningScene()->addChild(shop, 1000);
       }},
  };
  return rows;
}

// Every screen: the menus', then each built screen of the navigation table.
std::vector<ScreenRow> allScreens() {
  std::vector<ScreenRow> rows = menuScreens();
  for (int i = 0;; ++i) {
    const auto screen = static_cast<Screen>(i);
    if (i > static_cast<int>(Screen::GameCompliteScreen)) break;
    if (!isScreenBuilt(screen)) continue;
    rows.push_back({screenName(screen),
                    [screen](test::Harness& h) { replaceWith(h, createScreenScene(screen)); }});
  }
  return rows;
}

// ---- the damage -------------------------------------------------------------------------------

// Larger than every reader's limit.
constexpr std::uintmax_t kOversized = std::uintmax_t{3} << 30;

enum class Damage { Missing, Empty, CutShort, Garbage, OtherKind, Oversized };

const char* damageName(Damage d) {
  switch (d) {
    case Damage::Missing:
      return "missing";
    case Damage::Empty:
      return "empty";
    case Damage::CutShort:
      return "cut short";
    case Damage::Garbage:
      return "garbage";
    case Damage::OtherKind:
      return "another kind";
    case Damage::Oversized:
      return "oversized";
  }
  return "";
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A kind of file: one the game reads, where it lives, a valid file of another kind to put in
// its place, and what reads it (beyond the screens: a reader the screens to come will call).
struct KindRow {
  const char* what;
  const char* file;       // in the asset pack (or the writable folder for the capture)
  const char* otherKind;  // an asset pack file of another kind
  bool inWritableFolder = false;
  std::function<void(const std::string& path)> read = nullptr;
  // How many screens ask for the file, each naming it once when it cannot be read.
  int askers = 1;
};

const KindRow kKinds[] = {
    {"picture", "title_eng.png", "MultiLanguage.plist"},
    {"localisation table", "MultiLanguage.plist", "title_eng.png"},
    {"font map", "fonts/fontmap.txt", "title_eng.png"},
    {"TrueType font", "fonts/face.ttf", "title_eng.png"},
    {"bitmap font", "MyFont.fnt", "MultiLanguage.plist", false,
     [](const std::string&) {
       if (Label* label = Label::createWithBMFont("MyFont.fnt", "123")) label->visit();
     }},
    {"number-sum bitmap font", "font.fnt", "MultiLanguage.plist", false,
     [](const std::string&) {
       if (Label* label = Label::createWithBMFont("font.fnt", "12")) label->visit();
     }},
    {"particle description", "Complete_Star_Blue_Particle.plist", "title_eng.png", false,
     [](const std::string&) {
       if (ParticleSystem* p = ParticleSystem::create("Complete_Star_Blue_Particle.plist")) {
         p->update(0.1f);
       }
     }},
    {"physics shapes", "Level2PhysicsData.plist", "title_eng.png", false,
     [](const std::string& path) {
       gbox2d::GB2ShapeCache shapes;
       shapes.addShapesWithFile(path);
     }},
    {"capture", ScreenCapture::kFileName, "MultiLanguage.plist", true,
     [](const std::string& path) { Sprite::create(path); }, 2},
};

struct DamageCase {
  const KindRow* kind;
  Damage damage;
  std::string name;
};

std::vector<DamageCase> allCases() {
  std::vector<DamageCase> cases;
  for (const KindRow& kind : kKinds) {
    for (Damage d : {Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Garbage,
                     Damage::OtherKind, Damage::Oversized}) {
      cases.push_back({&kind, d, std::string(kind.what) + " " + damageName(d)});
    }
  }
  return cases;
}

// ---- the test ---------------------------------------------------------------------------------

class DamagedFiles : public ::testing::TestWithParam<DamageCase> {
 protected:
  static void SetUpTestSuite() {
    pack = fs::temp_directory_path() / ("damaged-files-" + std::to_string(getpid()));
    fs::remove_all(pack);
    fs::copy(SK_RESOURCES_DIR, pack, fs::copy_options::recursive);
    // The font map names system fonts; its faces point at a copy inside the pack, so the
    // TrueType file can be damaged like any other.
    const std::string map = readAll(pack / "fonts/fontmap.txt");
    std::istringstream lines(map);
    std::string line, rewritten;
    while (std::getline(lines, line)) {
      const std::size_t bar = line.find('|');
      if (!line.empty() && line[0] != '#' && bar != std::string::npos) {
        const std::size_t next = line.find('|', bar + 1);
        const std::string face = line.substr(bar + 1, next - bar - 1);
        if (!fs::exists(pack / "fonts/face.ttf")) fs::copy_file(face, pack / "fonts/face.ttf");
        line = line.substr(0, bar + 1) + "face.ttf" +
               (next == std::string::npos ? "" : line.substr(next));
      }
      rewritten += line + "\n";
    }
    writeAll(pack / "fonts/fontmap.txt", rewritten);
  }
  static void TearDownTestSuite() { fs::remove_all(pack); }

  DamagedFiles() { services.files().setSearchPaths({pack.string() + "/"}); }
  ~DamagedFiles() override {
    h.setTextureSource(nullptr);
    FontLibrary::setInstance(nullptr);
    if (original) writeAll(target, *original);  // the pack as it was, for the next case
  }

  // Damages the case's file, keeping its bytes to put back.
  void damage(const DamageCase& c) {
    target = c.kind->inWritableFolder ? fs::path(services.writablePath()) / c.kind->file
                                      : pack / c.kind->file;
    if (c.kind->inWritableFolder) {
      fs::copy_file(pack / "title_eng.png", target, fs::copy_options::overwrite_existing);
    }
    if (!c.kind->inWritableFolder) original = readAll(target);
    std::mt19937 rng(11);
    std::string garbage(4096, '\0');
    for (char& b : garbage) b = static_cast<char>(rng());
    switch (c.damage) {
      case Damage::Missing:
        fs::remove(target);
        break;
      case Damage::Empty:
        writeAll(target, "");
        break;
      case Damage::CutShort:
        writeAll(target, readAll(target).substr(0, readAll(target).size() / 3));
        break;
      case Damage::Garbage:
        writeAll(target, garbage);
        break;
      case Damage::OtherKind:
        writeAll(target, readAll(pack / c.kind->otherKind));
        break;
      case Damage::Oversized:
        fs::resize_file(target, kOversized);  // the file's own bytes, then a sparse tail
        break;
    }
  }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  test::Harness h;
  fs::path target;
  std::optional<std::string> original;

  static fs::path pack;
};
fs::path DamagedFiles::pack;

TEST_P(DamagedFiles, EveryScreenStartsAndTheReaderNamesTheFile) {
  const DamageCase& c = GetParam();
  damage(c);
  // The font table and pictures are read from the damaged pack.
  FontLibrary damagedFonts((pack / "fonts/fontmap.txt").string());
  FontLibrary::setInstance(&damagedFonts);
  TextureCache damagedPictures({pack.string() + "/"});
  h.setTextureSource(&damagedPictures);

  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  h.advanceSeconds(2.5f);
  for (const ScreenRow& screen : allScreens()) {
    SCOPED_TRACE(screen.name);
    screen.open(h);
    h.advanceSeconds(1.0f);
    ASSERT_NE(h.runningScene(), nullptr);
    h.director().drawScene(h.renderer());
    replaceWith(h, HelloWorld::scene());
    h.advanceSeconds(2.5f);
  }
  if (c.kind->read) c.kind->read(target.string());

  int naming = 0, sayingTooLarge = 0;
  for (const std::string& line : h.log().errors()) {
    if (line.find(fs::path(c.kind->file).filename().string()) == std::string::npos) continue;
    ++naming;
    if (line.find("larger than") != std::string::npos) ++sayingTooLarge;
  }
  EXPECT_GE(naming, 1) << "no error line names " << c.kind->file;
  if (c.damage == Damage::Oversized) {
    EXPECT_GE(sayingTooLarge, 1) << "no error line says " << c.kind->file << " is too large";
  }
  // The reader's line, and at most one of each screen that asked for the file (the portrait
  // and the finished picture both read the capture).
  EXPECT_LE(naming, 1 + c.kind->askers) << c.kind->file << " is named again and again";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFiles, ::testing::ValuesIn(allCases()),
                         test::caseNameOf(&DamageCase::name));

}  // namespace
