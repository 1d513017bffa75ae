// The random-input soak, by hand or from ctest:
//   soak --seed 7 --events 1000000            a long run of one seed
//   soak --seed 7 --events 5000 --entry shop  starting in the tool shop
//   soak ... --trace                          every event printed as it is played
//   soak ... --draw-interval 1                every step drawn (by default one in four)
//   soak --entry list --seed 3                starting at the mini-game list, earning coins
//   soak --entry activity-shop --seed 4       in the tool shop over an activity screen (care,
//                                             doctor or dress-up, by the seed)
//   soak --player adder --events 500          the number-sum game played to its reward, again
//                                             and again, in place of random events
//   soak ... --data-dir DIR --log-store-writes  a kept store, each write logged when durable
//   soak ... --screens-file FILE              the layers seen written to FILE, one a line (ctest
//                                             checks that the runs together saw every screen)
// Exit 0 when every invariant held; 1 with the seed, the last events and the replay command
// when one broke; 2 on a bad command line.
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SoakRun.h"
#include "stagekit/Log.h"

namespace {

bool number(const char* text, long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0';
}

int usage(const char* why) {
  std::fprintf(
      stderr,
      "soak: %s\nusage: soak [--seed N] [--events N] [--entry home|shop|activity-shop|list] "
      "[--player random|adder] [--balance N] [--draw-interval N] [--trace] "
      "[--data-dir DIR] [--log-store-writes] [--screens-file FILE]\n",
      why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  soak::SoakOptions options;
  options.program = argv[0];
  std::string screensFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    long value = 0;
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--log-store-writes") {
      options.logStoreWrites = true;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
      if (!options.dataDir.empty() && options.dataDir.back() != '/') options.dataDir += '/';
    } else if (i + 1 >= argc) {
      return usage("an option lacks its value");
    } else if (arg == "--screens-file") {
      screensFile = argv[++i];
    } else if (arg == "--entry") {
      options.entry = argv[++i];
    } else if (arg == "--player") {
      options.player = argv[++i];
    } else if (!number(argv[++i], value) || value < 0) {
      return usage("a number is not a whole number of 0 or more");
    } else if (arg == "--seed") {
      options.seed = static_cast<uint64_t>(value);
    } else if (arg == "--events") {
      options.events = value;
    } else if (arg == "--balance") {
      options.balance = static_cast<int>(value);
    } else if (arg == "--draw-interval") {
      options.drawInterval = static_cast<int>(value);
    } else {
      return usage("unknown option");
    }
  }
  if (options.entry != "home" && options.entry != "shop" && options.entry != "activity-shop" &&
      options.entry != "list") {
    return usage("unknown entry");
  }
  if (options.player != "random" && options.player != "adder") return usage("unknown player");

  // The game's own lines would drown the report; errors are counted, the rest dropped (but
  // the store's write lines when they were asked for).
  long errors = 0;
  const bool storeLines = options.logStoreWrites;
  stagekit::setLogSink([&errors, storeLines](stagekit::LogLevel level, std::string_view tag,
                                             std::string_view message) {
    if (level == stagekit::LogLevel::ERROR) ++errors;
    if (storeLines && tag == "store") {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
  });
  const soak::SoakResult result = soak::runSoak(options);
  stagekit::setLogSink(nullptr);

  std::string layers;
  for (const std::string& name : result.layersSeen) layers += " " + name;
  std::printf(
      "soak seed %llu entry %s: %ld events, %ld frames, %ld on screens with targets, "
      "%ld store writes, %ld error lines\nlayers seen:%s\n",
      static_cast<unsigned long long>(options.seed), options.entry.c_str(), result.events,
      result.frames, result.targetedEvents, result.storeWrites, errors, layers.c_str());
  if (!screensFile.empty()) {
    std::ofstream out(screensFile, std::ios::trunc);
    for (const std::string& name : result.layersSeen) out << name << "\n";
    if (!out) {
      std::printf("FAILED: cannot write %s\n", screensFile.c_str());
      return 1;
    }
  }
  if (!result.passed) {
    std::printf("FAILED: %s\n", result.failure.c_str());
    return 1;
  }
  return 0;
}
