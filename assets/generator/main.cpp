// assetgen: writes the whole asset pack into a folder.
//   assetgen --out DIR --data DIR          the pack (pictures, sounds, fonts, data files)
//   assetgen --contact-sheet OUT.png       one PNG showing every picture with its name
//   assetgen --monkey OUT.png              both monkeys assembled at rest, for review
#include <cstdio>
#include <cstring>
#include <string>

#include "Pack.h"

int main(int argc, char** argv) {
  std::string out, data, sheet, monkey;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--out")) {
      out = argv[i + 1];
    } else if (!std::strcmp(argv[i], "--data")) {
      data = argv[i + 1];
    } else if (!std::strcmp(argv[i], "--contact-sheet")) {
      sheet = argv[i + 1];
    } else if (!std::strcmp(argv[i], "--monkey")) {
      monkey = argv[i + 1];
    } else {
      std::fprintf(stderr, "assetgen: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (out.empty() && sheet.empty() && monkey.empty()) {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR --data DIR | --contact-sheet OUT.png | --monkey "
                 "OUT.png\n");
    return 2;
  }
  bool ok = true;
  if (!out.empty()) ok = assetgen::writePack(out, data) && ok;
  if (!sheet.empty()) ok = assetgen::writeContactSheet(sheet) && ok;
  if (!monkey.empty()) ok = assetgen::writeMonkeyReview(monkey) && ok;
  return ok ? 0 : 1;
}
