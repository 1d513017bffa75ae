/*
 * Plays one whole run: options are settled, the key table is read, a game is built and brought to
 * its entry screen, then events are played one at a time. For each event the running scene is
 * searched for targets, an event is made from them or from the scene, noted in the trail, and fed
 * to the game frame by frame. The failure text in the result is the shared stop signal: start-up,
 * a broken rule and the event loop all go through it, and a run passes when it is still empty.
 */
#include "SoakRun.h"

#include <array>
#include <cstdio>
#include <set>
#include <typeindex>
#include <vector>

#include "EventGenerator.h"
#include "EventTrail.h"
#include "KnownKeys.h"
#include "SoakGame.h"
#include "SumOnPlayer.h"
#include "TouchTargets.h"
#include "activity/care/CareView.h"
#include "core/PersistentKeys.h"
#include "activity/doctor/DoctoreView.h"
#include "activity/dressup/DressUp.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/ShopScreen2.h"
#include "stagekit/Scene.h"

namespace soak {
namespace {

// Activity screens add the shop at this z over themselves.
constexpr int kShopZ = 1000;
// Frames an entry may take to put its screen up.
constexpr int kEntryFrames = 10;
// Balances a returning player may bring, picked by the seed (0: a first launch).
constexpr std::array<int, 5> kBalances{0, 40, 500, 5000, PersistentKeys::kMostCoins};

std::string replayCommand(const SoakOptions& o, long events) {
  return o.program + " --seed " + std::to_string(o.seed) + " --events " + std::to_string(events) +
         " --entry " + o.entry + " --player " + o.player + " --balance " +
         std::to_string(o.balance) + " --draw-interval " + std::to_string(o.drawInterval) +
         " --trace";
}

// The activity screen the seed picks, run in place of the home screen, with its tool shop
// opened as its coin lock opens it; false when the screen or its shop cannot be made.
template <class Screen>
bool openActivityShop(SoakGame& game) {
  // The new scene is awaited by stepping frames until it is the running one and has a child; its
  // first child is taken as the activity screen. A broken rule on the way also returns false, and
  // its reason is dropped, so the caller reports a failed start.
  stagekit::Scene* scene = Screen::scene();
  if (!scene) return false;
  game.director().replaceScene(scene);
  std::string failure;
  for (int frame = 0; frame < kEntryFrames; ++frame) {
    if (!game.frame({}, failure)) return false;
    stagekit::Scene* running = game.director().getRunningScene();
    if (running != scene || running->getChildren().empty()) continue;
    auto* screen = dynamic_cast<Screen*>(running->getChildren().front());
    return screen && screen->frame.openToolShop();
  }
  return false;
}

bool openEntry(SoakGame& game, const std::string& entry, uint64_t seed) {
  if (entry == "home") return true;
  if (entry == "activity-shop") {
    // Seed 7 gives 7 % 3 = 1, the doctor screen; the same seed reopens the same screen on replay.
    switch (seed % 3) {
      case 0:
        return openActivityShop<CareView>(game);
      case 1:
        return openActivityShop<DoctoreView>(game);
      default:
        return openActivityShop<DressUp>(game);
    }
  }
  stagekit::Scene* scene = game.director().getRunningScene();
  if (!scene || scene->getChildren().empty()) return false;
  if (entry == "shop") {
    ShopScreen* shop = ShopScreen::create();
    if (!shop) return false;
    scene->getChildren().front()->addChild(shop, kShopZ);
    return true;
  }
  if (entry == "list") {
    ShopScreen2* notEnough = ShopScreen2::create();
    if (!notEnough) return false;
    scene->getChildren().front()->addChild(notEnough, kShopZ);
    notEnough->miniGame();
    return true;
  }
  return false;
}

}  // namespace

SoakResult runSoak(const SoakOptions& given) {
  SoakOptions options = given;
  // Settled before the replay command is built, so that line carries the actual balance. Seed 7
  // gives 7 % 5 = 2, a balance of 500; seed 5 gives index 0, a first launch.
  if (options.balance < 0) options.balance = kBalances[options.seed % kBalances.size()];
  SoakResult result;
  std::string error;
  // Must outlive the game, whose watching store keeps a reference to this table.
  const KnownKeys keys =
      KnownKeys::fromHeader(SK_SOURCE_DIR "/Classes/core/PersistentKeys.h", error);
  if (keys.size() == 0) {
    result.failure = error;
    return result;
  }

  EventTrail trail;
  // Set before the game exists, with the planned event count; after a failure it is replaced by
  // the count reached.
  trail.setRun(options.seed, options.entry, replayCommand(options, options.events));
  EventTrail::installCrashReport(&trail);
  {
    // The inner scope ends the game before the failure is reported, while the trail is still
    // installed for crashes during teardown.
    SoakGame game(options.seed, options.balance, keys, {options.dataDir, options.logStoreWrites});
    EventGenerator events(options.seed);
    SumOnPlayer adder;
    game.director().setDrawInterval(options.drawInterval);
    if (!game.launch() || !openEntry(game, options.entry, options.seed)) {
      result.failure = "the game did not start at " + options.entry;
    }
    const stagekit::Size screen = game.director().getWinSize();
    std::vector<TouchTarget> targets;
    std::set<std::type_index> layers;
    for (long n = 0; result.failure.empty() && n < options.events; ++n) {
      stagekit::Scene* scene = game.director().getRunningScene();
      findTouchTargets(scene, *game.director().getEventDispatcher(), screen, targets);
      if (!targets.empty()) ++result.targetedEvents;
      addLayerTypes(scene, layers);
      const SoakEvent event =
          options.player == "adder" ? adder.next(scene) : events.next(targets, screen);
      // Noted before it plays, so the event that breaks the game is already in the trail.
      trail.add(static_cast<uint64_t>(n), event.text);
      if (options.trace) std::fprintf(stderr, "#%ld %s\n", n, event.text.c_str());
      for (const auto& inputs : event.frames) {
        ++result.frames;
        // This leaves the frame loop; the filled failure text then ends the event loop.
        if (!game.frame(inputs, result.failure)) break;
      }
      // Counts the failing event too: a failure in event #41 gives 42, so the replay still reaches
      // it.
      result.events = n + 1;
    }
    result.storeWrites = game.storeWrites();
    for (std::type_index type : layers) result.layersSeen.insert(layerName(type));
  }
  if (!result.failure.empty()) {
    trail.setRun(options.seed, options.entry, replayCommand(options, result.events));
    trail.report(result.failure.c_str());
  }
  // The trail is a local, so its pointer must be withdrawn before this function returns.
  EventTrail::installCrashReport(nullptr);
  result.passed = result.failure.empty();
  return result;
}

}  // namespace soak
