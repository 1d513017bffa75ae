// Start-up to the first frame presented, whole process, the game against the bare program.
// Each round starts the release desktop executable (headless, a fresh empty writable folder,
// one frame) and bench_startup_floor (the same window, the home backdrop), in turn and
// alternating which goes first, with FirstFrameShim preloaded into both: the time is from just
// before the process is forked to the moment its first swap has returned with the GL work
// finished, where the shim ends the process. Printed: each side's median, min and max wall
// time and CPU (user + system of the whole process, rasteriser threads included), and the
// ratio taken round by round.
//   build/release/bench/bench_startup [--exe PATH] [ROUNDS]      (default 15)
// --exe plays another build of the desktop executable against the same floor.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Sample {
  double wallMs = -1;
  double cpuMs = -1;
};

long long nowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `argv` with the shim preloaded and waits for it; a negative wall time on failure.
Sample firstFrame(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const long long started = nowNs();
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    setenv("LD_PRELOAD", SK_FIRST_FRAME_SHIM, 1);
    setenv("SK_FIRST_FRAME_FD", std::to_string(pipeFds[1]).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char line[64] = {};
  ssize_t got = child > 0 ? read(pipeFds[0], line, sizeof line - 1) : -1;
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return {};
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  Sample sample;
  sample.wallMs = static_cast<double>(std::atoll(line) - started) / 1e6;
  sample.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return sample;
}

struct Spread {
  double median, min, max;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

void printRow(const char* name, const std::vector<double>& values, const char* unit) {
  const Spread s = spreadOf(values);
  std::printf("%-22s median %7.2f%s  min %7.2f  max %7.2f\n", name, s.median, unit, s.min, s.max);
}

}  // namespace

int main(int argc, char** argv) {
  std::string executable = SK_DESKTOP_EXE;
  if (argc >= 3 && std::string(argv[1]) == "--exe") {
    executable = argv[2];
    argv += 2;
    argc -= 2;
  }
  const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
  const fs::path scratch = fs::temp_directory_path() / ("sk-startup-" + std::to_string(getpid()));
  std::vector<double> gameWall, floorWall, gameCpu, floorCpu, wallRatio, cpuRatio;
  int failures = 0;
  // One round of each, not counted: the page cache and the shader cache are warm for both.
  for (int round = -1; round < rounds; ++round) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string data = (scratch / "data").string();
    const std::vector<std::string> game = {executable, "--headless", "--data-dir",
                                           data,       "--frames",   "1"};
    const std::vector<std::string> floor = {SK_STARTUP_FLOOR_EXE, "576", "768"};
    Sample g, f;
    if (round % 2 == 0) {
      g = firstFrame(game);
      f = firstFrame(floor);
    } else {
      f = firstFrame(floor);
      g = firstFrame(game);
    }
    if (g.wallMs < 0 || f.wallMs < 0) {
      std::fprintf(stderr, "round %d: %s did not reach its first frame\n", round,
                   g.wallMs < 0 ? "the game" : "the floor");
      ++failures;
      continue;
    }
    if (round < 0) continue;
    gameWall.push_back(g.wallMs);
    floorWall.push_back(f.wallMs);
    gameCpu.push_back(g.cpuMs);
    floorCpu.push_back(f.cpuMs);
    wallRatio.push_back(g.wallMs / f.wallMs);
    cpuRatio.push_back(g.cpuMs / f.cpuMs);
  }
  fs::remove_all(scratch);
  if (gameWall.empty()) return 1;
  std::printf("start-up to the first frame presented, %zu interleaved rounds\n", gameWall.size());
  printRow("game wall", gameWall, " ms");
  printRow("floor wall", floorWall, " ms");
  printRow("wall ratio", wallRatio, "   ");
  printRow("game CPU", gameCpu, " ms");
  printRow("floor CPU", floorCpu, " ms");
  printRow("CPU ratio", cpuRatio, "   ");
  return failures == 0 ? 0 : 1;
}
