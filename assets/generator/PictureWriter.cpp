// Draws every picture of the manifest and writes it as PNG, on several threads.
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

#include "Pack.h"
#include "Picture.h"

namespace assetgen {

bool writePictures(const std::string& outDir) {
  std::vector<Picture> pictures = allPictures();
  std::set<std::string> seen;
  bool ok = true;
  for (const Picture& p : pictures) {
    // A name that occurs twice makes the result false but does not stop the run, so the pictures
    // are still drawn.
    if (!seen.insert(p.name).second) {
      std::fprintf(stderr, "assetgen: picture %s listed twice\n", p.name.c_str());
      ok = false;
    }
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&]() {
    // next++ hands out each index once, so no two threads take the same list entry; a thread
    // leaves when its index reaches the list size.
    for (size_t i = next++; i < pictures.size(); i = next++) {
      const Picture& p = pictures[i];
      Canvas c(p.width, p.height);
      if (p.draw) p.draw(c);
      if (!c.writePng(outDir + "/" + p.name)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", p.name.c_str());
        failed = true;
      }
    }
  };
  // hardware_concurrency may return 0, which the max turns into 1; 16 cores give 8 threads.
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return ok && !failed;
}

}  // namespace assetgen
