#include "stagekit/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "../render/ResourcePath.h"
#include "FontFileCheck.h"
#include "TextRuns.h"
#include "stagekit/BitmapFont.h"
#include "stagekit/FileRead.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {

// Tried after a family's own files: Latin, Cyrillic and Greek, then CJK and Hangul, Arabic,
// Devanagari and Hebrew.
const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
};

// A link to a regular file counts, since stat follows links; a folder does not.
bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Not owned: whoever installs a library keeps it alive until another pointer, or null, replaces it
// here.
FontLibrary* gInstalled = nullptr;

}  // namespace

struct FontLibrary::Impl {
  FontMap map;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // (file, size) -> open font
  std::set<std::string> reported;                          // families already logged
  std::set<std::string> unlisted;                          // families without a line, logged
  std::map<std::string, std::string> broken;               // file -> why it cannot be opened
  std::set<std::string> brokenReported;                    // broken files already logged
  bool ttfStarted = false;

  // Returns null on failure and then leaves a reason in broken, which openAll relies on for its
  // message. A size opened earlier stays usable even if the file later disappears, because the
  // cache is asked before the disk.
  TTF_Font* open(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = nullptr;
    if (!fileExists(file)) {
      // emplace keeps the first reason recorded for a file.
      broken.emplace(file, "not found");
    } else if (broken.count(file)) {
      // Known to be damaged at another size.
    } else if (std::string damage = detail::fontFileDamage(file); !damage.empty()) {
      // Opening would succeed and the glyphs past the cut would fail, one by one, unsaid.
      broken.emplace(file, damage);
    } else if (!(font = TTF_OpenFont(file.c_str(), size))) {
      // The text is copied into the map at once, because a later SDL error would overwrite it.
      broken.emplace(file, TTF_GetError());
    }
    fonts[key] = font;  // a failure is remembered too: it is not retried every frame
    return font;
  }

  // The fonts of a family at one size, opened in order only as far as they are needed: the
  // first that opens is the face, the ones after it fallbacks, opened when a glyph is missing
  // from those before (a label of digits opens no CJK collection). A file that cannot be opened
  // (missing, empty, cut short, not a font) is logged once, naming the file that stands in.
  class Chain {
   public:
    Chain(Impl& impl, const std::vector<std::string>& files, int size)
        : impl_(impl), files_(files), size_(size) {
      while (next_ < files_.size() && slots_.empty()) openNext();
    }
    bool empty() const { return slots_.empty(); }
    TTF_Font* face() const { return slots_.front(); }
    // How many fonts the chain may hold: the face, then every file after it.
    int count() const { return static_cast<int>(slots_.size() + files_.size() - next_); }
    // Font `i` of the chain, opening files up to it; null for a file that cannot be opened.
    TTF_Font* at(int i) {
      while (static_cast<std::size_t>(i) >= slots_.size() && next_ < files_.size()) openNext();
      return static_cast<std::size_t>(i) < slots_.size() ? slots_[static_cast<std::size_t>(i)]
                                                         : nullptr;
    }

   private:
    void openNext() {
      const std::string& file = files_[next_++];
      TTF_Font* font = impl_.open(file, size_);
      if (font) {
        for (const std::string* bad : unreported_) {
          SK_LOGE("FontLibrary", "cannot open the font \"%s\" (%s): using \"%s\" instead",
                  bad->c_str(), impl_.broken[*bad].c_str(), file.c_str());
          impl_.brokenReported.insert(*bad);
        }
        unreported_.clear();
      } else if (!impl_.brokenReported.count(file)) {
        unreported_.push_back(&file);
      }
      // Files before the face are not in the chain; every file from the face on is.
      if (font || !slots_.empty()) slots_.push_back(font);
    }

    Impl& impl_;
    const std::vector<std::string>& files_;
    int size_;
    std::size_t next_ = 0;
    std::vector<TTF_Font*> slots_;  // from the face on, one per file (null: cannot open)
    std::vector<const std::string*> unreported_;
  };
};

FontLibrary::FontLibrary(const std::string& fontMapPath) : impl_(std::make_unique<Impl>()) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      SK_LOGE("FontLibrary", "cannot start the TrueType renderer: %s", TTF_GetError());
    } else {
      impl_->ttfStarted = true;
    }
  }
  std::string path =
      fontMapPath.empty() ? detail::resolveResource("fonts/fontmap.txt") : fontMapPath;
  std::string text;
  const FileRead read = readFileWithin(path, kMaxFontMapBytes, text);
  if (read != FileRead::OK) {
    SK_LOGE("FontLibrary", "font table \"%s\" %s; using the system fonts",
            path.empty() ? "fonts/fontmap.txt" : path.c_str(),
            describeFileRead(read, kMaxFontMapBytes).c_str());
    return;
  }
  int bad = 0;
  impl_->map = parseFontMap(text, detail::folderOf(path), &bad);
  // A damaged table (empty, cut short, not text) is said once, naming the file.
  if (bad > 0) {
    SK_LOGE("FontLibrary", "font table \"%s\": %d malformed lines skipped", path.c_str(), bad);
  }
  if (impl_->map.find("*") == impl_->map.end()) {
    SK_LOGE("FontLibrary",
            "font table \"%s\" has no default line (\"*|...\"): families it does not list use "
            "the system fonts",
            path.c_str());
  }
}

FontLibrary::~FontLibrary() {
  // Null entries are remembered failures. The fonts must be closed before TTF_Quit, which tears
  // down what closing them needs.
  for (auto& [key, font] : impl_->fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (impl_->ttfStarted) TTF_Quit();
}

// The fallback is built at the first call made with nothing installed, and later such calls share
// it.
FontLibrary* FontLibrary::getInstance() {
  if (gInstalled) return gInstalled;
  static FontLibrary fallback;
  return &fallback;
}

void FontLibrary::setInstance(FontLibrary* library) {
  gInstalled = library;
}

std::vector<std::string> FontLibrary::filesForFamily(const std::string& family) const {
  std::vector<std::string> files;
  auto found = impl_->map.find(family);
  if (found == impl_->map.end()) {
    // A family the table does not list is drawn in the default line's face, which may look
    // nothing like it: said once per family (an empty or missing table has said so already).
    if (!impl_->map.empty() && impl_->unlisted.insert(family).second) {
      SK_LOGW("FontLibrary",
              "the font table has no line for the family \"%s\": the default "
              "line stands in",
              family.c_str());
    }
    found = impl_->map.find("*");
  }
  if (found != impl_->map.end()) files = found->second;
  for (const char* system : kSystemFonts) {
    if (std::find(files.begin(), files.end(), system) == files.end()) files.emplace_back(system);
  }
  return files;
}

int FontLibrary::lineHeight(const std::string& family, float size) {
  int points = std::max(1, static_cast<int>(std::lround(size)));
  const std::vector<std::string> files = filesForFamily(family);
  Impl::Chain fonts(*impl_, files, points);
  return fonts.empty() ? 0 : TTF_FontLineSkip(fonts.face());
}

bool FontLibrary::rasterize(std::string_view text, const std::string& family, float size,
                            RasterizedText& out) {
  out = RasterizedText();
  int points = std::max(1, static_cast<int>(std::lround(size)));
  const std::vector<std::string> files = filesForFamily(family);
  Impl::Chain fonts(*impl_, files, points);
  if (fonts.empty()) {
    if (impl_->reported.insert(family).second) {
      SK_LOGE("FontLibrary", "no font of family \"%s\" can be opened", family.c_str());
    }
    return false;
  }
  if (text.empty()) return true;

  struct PlacedRun {
    SDL_Surface* surface;
    int ascent;
  };
  struct Line {
    std::vector<PlacedRun> runs;
    int width = 0, ascent = 0, descent = 0;
  };
  std::vector<Line> lines;
  std::u32string all = decodeUtf8(text);
  auto hasGlyph = [&](int font, char32_t cp) {
    TTF_Font* candidate = fonts.at(font);
    if (!candidate) return false;
    return cp > 0xFFFF ? TTF_GlyphIsProvided32(candidate, cp) != 0
                       : TTF_GlyphIsProvided(candidate, static_cast<Uint16>(cp)) != 0;
  };
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string lineText = all.substr(start, end - start);
    start = end + 1;
    Line line;
    line.ascent = TTF_FontAscent(fonts.face());
    line.descent = -TTF_FontDescent(fonts.face());
    std::vector<detail::TextRun> runs = detail::splitRuns(lineText, fonts.count(), hasGlyph);
    // A line whose first strong character reads right to left lays its runs out from the right.
    auto firstStrong = std::find_if(runs.begin(), runs.end(), [](const detail::TextRun& r) {
      return r.script != detail::Script::COMMON;
    });
    if (firstStrong != runs.end() && detail::isRightToLeft(firstStrong->script)) {
      std::reverse(runs.begin(), runs.end());
    }
    for (const detail::TextRun& run : runs) {
      TTF_Font* font = fonts.at(run.font);
      if (!font) font = fonts.face();
      TTF_SetFontScriptName(font, detail::scriptTag(run.script));
      TTF_SetFontDirection(
          font, detail::isRightToLeft(run.script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      std::string utf8 = detail::encodeUtf8(run.text);
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
      if (!rendered) continue;
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(rendered);
      if (!rgba) continue;
      line.runs.push_back({rgba, TTF_FontAscent(font)});
      line.width += rgba->w;
      line.ascent = std::max(line.ascent, TTF_FontAscent(font));
      line.descent = std::max(line.descent, rgba->h - TTF_FontAscent(font));
    }
    line.descent = std::max(line.descent, TTF_FontLineSkip(fonts.face()) - line.ascent);
    lines.push_back(std::move(line));
  }

  int width = 0, height = 0;
  for (const Line& line : lines) {
    width = std::max(width, line.width);
    height += line.ascent + line.descent;
  }
  if (width <= 0 || height <= 0) {
    for (Line& line : lines) {
      for (PlacedRun& run : line.runs) SDL_FreeSurface(run.surface);
    }
    out.width = 0;
    out.height = height;
    return true;
  }
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  int top = 0;
  for (Line& line : lines) {
    int x = (width - line.width) / 2;  // centred horizontally
    for (PlacedRun& run : line.runs) {
      SDL_Surface* s = run.surface;
      int y0 = top + line.ascent - run.ascent;  // runs share the line's baseline
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= height) continue;
        const auto* src = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        uint8_t* dst = &out.pixels[(static_cast<std::size_t>(ty) * width + x) * 4];
        for (int px = 0; px < s->w && x + px < width; ++px) {
          // White glyphs: premultiplied, every channel is the coverage.
          uint8_t a = std::max(dst[px * 4 + 3], src[px * 4 + 3]);
          dst[px * 4] = dst[px * 4 + 1] = dst[px * 4 + 2] = dst[px * 4 + 3] = a;
        }
      }
      SDL_UnlockSurface(s);
      x += s->w;
      SDL_FreeSurface(s);
    }
    top += line.ascent + line.descent;
  }
  return true;
}

}  // namespace stagekit
