// One soak run: a seeded stream of events played into the game from its start-up, following
// wherever the screens lead, with the invariants checked after every frame. A failure prints
// the seed, the event number, the last events and the command that replays it.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace soak {

struct SoakOptions {
  uint64_t seed = 1;
  long events = 2000;
  // Where the run starts once the game has launched: "home" (the home screen), "shop" (the
  // tool shop over the home screen, as an activity opens it), "activity-shop" (an activity
  // screen, care, doctor or dress-up by the seed, with its own tool shop open, as its coin
  // lock opens it) or "list" (the mini-game list in coin-earning mode, as the not-enough-coins
  // popup opens it).
  std::string entry = "home";
  // Who plays: "random" (the seeded stream of events) or "adder" (SumOnPlayer: the number-sum
  // game played to its reward again and again).
  std::string player = "random";
  // The balance a returning player brings (negative: chosen from the seed).
  int balance = -1;
  // One step in this many draws (1: every step). The invariants are about what the game does,
  // and drawing through the null renderer (every node visited, every quad made) is a large part
  // of a run; each screen is still drawn many times a second.
  int drawInterval = 4;
  // Print every event as it is played.
  bool trace = false;
  // The writable folder, kept (and reused) across runs; "" for a temporary one.
  std::string dataDir;
  // Log each store write as it begins and once it is durable (the kill test reads it).
  bool logStoreWrites = false;
  // How this program was called, for the replay line.
  std::string program = "soak";
};

struct SoakResult {
  bool passed = false;
  std::string failure;
  long events = 0;
  long frames = 0;
  long storeWrites = 0;
  long targetedEvents = 0;  // events played on a screen that showed something to touch
  std::set<std::string> layersSeen;
};

SoakResult runSoak(const SoakOptions& options);

}  // namespace soak
