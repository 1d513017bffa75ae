// A store that is cut short, garbage, read-only, a folder, or on a full disk: the game starts
// and goes on, the store says so once, and what the player does in the run is kept in memory
// (a language chosen comes back on the home screen it rebuilds). A store that can still be
// read gives its balance.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/AppDelegate.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/shared/OfferedLanguages.h"
#include "menus/popups/ScreenPopups.h"
#include "stagekit/Sprite.h"
#include "stagekit/SqliteUserDefault.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

namespace {
namespace fs = std::filesystem;
using namespace stagekit;

constexpr int kBalance = 750;

// Writes a healthy store holding a returning player's balance.
void writeHealthyStore(const fs::path& path) {
  SqliteUserDefault store(path.string());
  store.setBoolForKey(PersistentKeys::isGameLaunchFirstTime.name(), true);
  store.setIntegerForKey(PersistentKeys::TotalCoinsInGame.name(), kBalance);
}

// Whether a new file can be made in `folder` (then made and removed again): false in a
// read-only folder unless this process passes over file modes, as root does.
bool canCreateIn(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A disk that is full for this process: no file may grow (the signal it would raise is
// ignored, so writes fail with EFBIG). Put back as it was when done.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

struct StoreCase {
  const char* what;
  // Makes the damage at the store's path; the returned object (if any) lives for the run.
  std::function<std::shared_ptr<void>(const fs::path& store)> damage;
  bool balanceReadable;  // the player's balance can still be read
};

const StoreCase kCases[] = {
    {"cut short",
     [](const fs::path& p) {
       writeHealthyStore(p);
       const std::string bytes = readAll(p);
       std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
       return std::shared_ptr<void>();
     },
     false},
    {"garbage",
     [](const fs::path& p) {
       std::ofstream(p, std::ios::binary) << std::string(8192, '\x5a');
       return std::shared_ptr<void>();
     },
     false},
    {"a folder",
     [](const fs::path& p) {
       fs::create_directories(p / "inside");
       return std::shared_ptr<void>();
     },
     false},
    {"read-only",
     [](const fs::path& p) {
       writeHealthyStore(p);
       fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
       return std::shared_ptr<void>(nullptr, [folder = p.parent_path()](void*) {
         fs::permissions(folder, fs::perms::owner_all);
       });
     },
     true},
    {"on a full disk",
     [](const fs::path& p) {
       writeHealthyStore(p);
       return std::static_pointer_cast<void>(std::make_shared<FullDisk>());
     },
     true},
};

class StoreDamage : public ::testing::TestWithParam<StoreCase> {
 protected:
  StoreDamage() { h.setTextureSource(&pictures); }
  ~StoreDamage() override {
    h.setTextureSource(nullptr);
    UserDefault::setInstance(&services.store());
  }
  static Vec2 onPopup(Vec2 p) { return {p.x, 512 + (p.y - 512) * kLanguagePopupScaleY}; }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
};

TEST_P(StoreDamage, GameStartsSaysSoOnceAndKeepsTheRunInMemory) {
  const StoreCase& c = GetParam();
  const fs::path folder = fs::path(services.tempDir()) / "damaged";
  fs::create_directories(folder);
  const fs::path path = folder / SqliteUserDefault::kFileName;
  std::shared_ptr<void> held = c.damage(path);
  if (std::string(c.what) == "read-only" && canCreateIn(folder)) {
    GTEST_SKIP() << "file modes do not bind this process (the superuser); the ctest entry "
                    "reliability.read_only_store_unprivileged runs the case as another user";
  }
  h.log().clear();
  auto store = std::make_unique<SqliteUserDefault>(path.string());
  UserDefault::setInstance(store.get());

  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  h.advanceSeconds(2.5f);
  ASSERT_NE(h.screen<HelloWorld>(), nullptr);
  EXPECT_EQ(totalGameCoin, c.balanceReadable ? kBalance : 0);

  // French chosen: the home screen it rebuilds reads the choice back.
  h.tap(HomeLayout::kLanguageHitArea.position);
  h.tap(onPopup(kOfferedLanguages[1].itemPosition));
  h.advanceSeconds(0.5f);
  HelloWorld* home = h.screen<HelloWorld>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->title->getPictureName(), "title_French.png");
  EXPECT_EQ(PersistentKeys::MyMultiLanguageID.read(), 19);
  // More writes: the mini-game list's flags.
  h.advanceSeconds(2.1f);
  h.tap(HomeLayout::kMiniGameHitArea.position);
  h.advanceSeconds(0.5f);
  EXPECT_TRUE(PersistentKeys::FallDownHelp.read());

  int naming = 0;
  for (const std::string& line : h.log().errors()) {
    if (line.find(SqliteUserDefault::kFileName) != std::string::npos) ++naming;
  }
  EXPECT_EQ(naming, 1) << "the store's trouble is said once";
  h.runScene(HelloWorld::scene());  // the run ends on a fresh screen, the store still in use
  store.reset();
  held.reset();
}

INSTANTIATE_TEST_SUITE_P(Table, StoreDamage, ::testing::ValuesIn(kCases),
                         test::caseNameOf(&StoreCase::what));

}  // namespace
