// The peak memory of the game walking through its screens: the desktop executable plays each
// tour script (tests/tours) headless from a fresh writable folder, and its largest resident
// size is reported, with the largest of all.
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_memory
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs one tour; returns the child's peak resident size in KiB, or -1 when it failed.
long peakOf(const fs::path& tour, const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const std::string data = (scratch / "data").string(), shot = (scratch / "last.png").string();
  const std::string script = tour.string();
  pid_t child = fork();
  if (child == 0) {
    if (!freopen("/dev/null", "w", stderr)) _exit(126);
    execl(SK_DESKTOP_EXE, SK_DESKTOP_EXE, "--headless", "--data-dir", data.c_str(), "--script",
          script.c_str(), "--screenshot", shot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  std::vector<fs::path> tours;
  for (const auto& entry : fs::directory_iterator(fs::path(SK_SOURCE_DIR) / "tests" / "tours")) {
    if (entry.path().extension() == ".txt") tours.push_back(entry.path());
  }
  std::sort(tours.begin(), tours.end());
  const fs::path scratch = fs::temp_directory_path() / ("sk-memory-" + std::to_string(getpid()));
  long worst = 0;
  int failures = 0;
  std::printf("%-24s %12s\n", "tour", "peak RSS MiB");
  for (const fs::path& tour : tours) {
    const long kib = peakOf(tour, scratch);
    if (kib < 0) {
      std::printf("%-24s %12s\n", tour.stem().c_str(), "failed");
      ++failures;
      continue;
    }
    worst = std::max(worst, kib);
    std::printf("%-24s %12.1f\n", tour.stem().c_str(), kib / 1024.0);
  }
  std::printf("%-24s %12.1f\n", "largest", worst / 1024.0);
  fs::remove_all(scratch);
  return failures == 0 ? 0 : 1;
}
