// The memory of the game walking through its screens, played by the desktop executable
// headless from a fresh writable folder.
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_memory
//     each tour script (tests/tours) in a run of its own: its peak resident size, and the
//     largest of all
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_memory --loops N
//     bench/memory/loop.txt (every screen, from home back to home) played N times in one run:
//     the resident size at the end of each loop (when the loop's last screenshot is on disk),
//     and the run's peak
//   --exe PATH (first) plays another build of the desktop executable, to compare two builds
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string gExecutable = SK_DESKTOP_EXE;

struct RunResult {
  long peakKib = -1;             // the child's peak resident size, or -1 when it failed
  std::vector<long> loopEndKib;  // the resident size as each loop's last shot appeared
};

long residentKib(pid_t pid) {
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return -1;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Plays `script` in a fresh folder under `scratch`; with `loops` > 0, watches for the shots
// "loop-K.png" and samples the resident size when each appears.
RunResult play(const fs::path& script, const fs::path& scratch, int loops) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const std::string data = (scratch / "data").string(), shot = (scratch / "last.png").string();
  const std::string scriptPath = script.string();
  RunResult result;
  std::fflush(stdout);  // the child must not write out what this process has not yet
  pid_t child = fork();
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execl(gExecutable.c_str(), gExecutable.c_str(), "--headless", "--data-dir", data.c_str(),
          "--script", scriptPath.c_str(), "--screenshot", shot.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) return result;
  int status = 0;
  rusage usage{};
  for (int next = 1; loops > 0 && next <= loops;) {
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0) {
      break;
    }
    if (fs::exists(scratch / ("loop-" + std::to_string(next) + ".png"))) {
      result.loopEndKib.push_back(residentKib(child));
      ++next;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (wait4(child, &status, 0, &usage) != child) return result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return result;
  result.peakKib = usage.ru_maxrss;
  return result;
}

// The loop script played `loops` times: every line shifted by the loop's length (the time of
// its quit line), a shot "loop-K.png" at the end of loop K, one quit at the end.
bool writeLoops(const fs::path& loop, int loops, const fs::path& out) {
  std::ifstream in(loop);
  std::vector<std::pair<double, std::string>> lines;
  double length = -1;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string at, rest;
    double time = 0;
    if (!(words >> at >> time) || at != "at") continue;
    std::getline(words, rest);
    if (rest.find("quit") != std::string::npos) {
      length = time;
    } else if (rest.find(" shot ") == std::string::npos) {
      lines.emplace_back(time, rest);
    }
  }
  if (length <= 0) return false;
  std::ofstream script(out);
  for (int k = 0; k < loops; ++k) {
    for (const auto& [time, rest] : lines) script << "at " << k * length + time << rest << "\n";
    script << "at " << (k + 1) * length - 0.5 << " shot loop-" << k + 1 << ".png\n";
  }
  script << "at " << loops * length << " quit\n";
  return static_cast<bool>(script);
}

int playTours(const fs::path& scratch) {
  std::vector<fs::path> tours;
  for (const auto& entry : fs::directory_iterator(fs::path(SK_SOURCE_DIR) / "tests" / "tours")) {
    if (entry.path().extension() == ".txt") tours.push_back(entry.path());
  }
  std::sort(tours.begin(), tours.end());
  long worst = 0;
  int failures = 0;
  std::printf("%-24s %12s\n", "tour", "peak RSS MiB");
  for (const fs::path& tour : tours) {
    const long kib = play(tour, scratch, 0).peakKib;
    if (kib < 0) {
      std::printf("%-24s %12s\n", tour.stem().c_str(), "failed");
      ++failures;
      continue;
    }
    worst = std::max(worst, kib);
    std::printf("%-24s %12.1f\n", tour.stem().c_str(), kib / 1024.0);
  }
  std::printf("%-24s %12.1f\n", "largest", worst / 1024.0);
  return failures == 0 ? 0 : 1;
}

int playLoops(const fs::path& scratch, int loops) {
  const fs::path script = fs::temp_directory_path() / ("sk-loops-" + std::to_string(getpid()));
  if (!writeLoops(fs::path(SK_SOURCE_DIR) / "bench" / "memory" / "loop.txt", loops, script)) {
    std::fprintf(stderr, "cannot write the loop script\n");
    return 1;
  }
  const RunResult result = play(script, scratch, loops);
  fs::remove(script);
  std::printf("%-24s %12s\n", "loop", "RSS MiB");
  for (std::size_t k = 0; k < result.loopEndKib.size(); ++k) {
    std::printf("end of loop %-12zu %12.1f\n", k + 1, result.loopEndKib[k] / 1024.0);
  }
  if (result.peakKib < 0) {
    std::printf("the run failed\n");
    return 1;
  }
  std::printf("%-24s %12.1f\n", "peak", result.peakKib / 1024.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--exe") {
    gExecutable = argv[2];
    argv += 2;
    argc -= 2;
  }
  const fs::path scratch = fs::temp_directory_path() / ("sk-memory-" + std::to_string(getpid()));
  int code = 0;
  if (argc == 3 && std::string(argv[1]) == "--loops" && std::atoi(argv[2]) > 0) {
    code = playLoops(scratch, std::atoi(argv[2]));
  } else if (argc == 1) {
    code = playTours(scratch);
  } else {
    std::fprintf(stderr, "usage: %s [--exe PATH] [--loops N]\n", argv[0]);
    code = 2;
  }
  fs::remove_all(scratch);
  return code;
}
