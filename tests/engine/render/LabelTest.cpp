#include <filesystem>
#include <fstream>

#include "RenderSceneFixture.h"
#include "stagekit/BitmapFontCache.h"
#include "stagekit/FontLibrary.h"
#include "stagekit/Label.h"

namespace stagekit::test {
namespace {

class LabelTest : public RenderSceneTest {
 protected:
  void SetUp() override {
    RenderSceneTest::SetUp();
    std::ofstream(services_->tempDir() + "fontmap.txt")
        << "Babycakes|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"
           "*|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n";
    fonts_ = std::make_unique<FontLibrary>(services_->tempDir() + "fontmap.txt");
    FontLibrary::setInstance(fonts_.get());
  }
  void TearDown() override {
    FontLibrary::setInstance(nullptr);
    fonts_.reset();
    RenderSceneTest::TearDown();
  }
  // Pixels of a window picture inside a box that differ from black.
  static int lit(const Image& shot, const Rect& box) {
    int count = 0;
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
      for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
        count += at(shot, x, y) != 0x000000FFu;
      }
    }
    return count;
  }
  // A font of digits and a space on a 128 x 16 page of white cells.
  void writeDigitsFont(const std::string& name) {
    writePicture("digits.png", 128, 16, 0xFFFFFFFF);
    std::ofstream fnt(services_->tempDir() + name);
    fnt << "info face=\"d\" size=16\ncommon lineHeight=16 base=14 scaleW=128 scaleH=16 pages=1\n"
           "page id=0 file=\"digits.png\"\nchar id=32 x=0 y=0 width=0 height=0 xadvance=4 page=0\n";
    for (int d = 0; d < 10; ++d) {
      fnt << "char id=" << 48 + d << " x=" << d * 10 << " y=0 width=8 height=12 xoffset=1"
          << " yoffset=2 xadvance=10 page=0\n";
    }
  }
  void writeText(const std::string& name, const std::string& text) {
    std::ofstream(services_->tempDir() + name, std::ios::binary) << text;
  }
  std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(LabelTest, TrueTypeLabelsDrawTintedAndLayOutOnlyOnChange) {
  Label* label = Label::createWithTTF("1234", "Babycakes", 25);
  label->setColor({255, 0, 0});
  label->setPosition(200, 900);
  scene_->addChild(label);
  Label* russian = Label::createWithTTF("Привет", "Cars", 40);
  russian->setPosition(500, 300);
  scene_->addChild(russian);
  EXPECT_GT(label->getContentSize().width, 20);

  RefPtr<Image> shot = frame();
  EXPECT_GT(lit(*shot, label->getBoundingBox()), 30);
  EXPECT_GT(lit(*shot, russian->getBoundingBox()), 30);
  // Red text: no green or blue anywhere in the label's box.
  Rect box = label->getBoundingBox();
  for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
    for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
      ASSERT_EQ(at(*shot, x, y) & 0x00FFFF00u, 0u);
    }
  }
  int layouts = label->getLayoutCount();
  for (int i = 0; i < 10; ++i) label->setString("1234");  // the per-frame refresh of a coin label
  EXPECT_EQ(label->getLayoutCount(), layouts);
  label->setString("12345");
  EXPECT_EQ(label->getLayoutCount(), layouts + 1);
}

TEST_F(LabelTest, BitmapLabelWrapsAtSpacesAndDrawsItsGlyphs) {
  writeDigitsFont("digits.fnt");
  Label* label = Label::createWithBMFont("digits.fnt", "5000 12", TextHAlignment::LEFT, 20);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getLines(), (std::vector<std::u32string>{U"5000", U"12"}));
  EXPECT_EQ(label->getContentSize(), Size(40, 32));
  label->setPosition(100, 100);
  scene_->addChild(label);
  RefPtr<Image> shot = frame();
  // First glyph cell of line 1: x 81..88 (left aligned from 80), y 102..113 from the top 116.
  EXPECT_EQ(at(*shot, 84, 110), 0xFFFFFFFFu);
  EXPECT_EQ(at(*shot, 89, 110), 0x000000FFu);  // the gap between glyphs
  EXPECT_EQ(at(*shot, 84, 94), 0xFFFFFFFFu);   // line 2
  EXPECT_EQ(at(*shot, 105, 94), 0x000000FFu);  // line 2 is only two digits long
  EXPECT_EQ(gl_->renderer->getDrawCalls(), 1u);

  log_.clear();
  Label* missing = Label::createWithBMFont("nothing.fnt", "1", TextHAlignment::LEFT, 0);
  ASSERT_TRUE(missing);  // an empty label, never null
  EXPECT_EQ(missing->getContentSize(), Size::ZERO);
  EXPECT_EQ(log_.errors().size(), 1u);
  // More labels of the same missing font add no error: it was reported once for this cache.
  Label::createWithBMFont("nothing.fnt", "2", TextHAlignment::LEFT, 0);
  Label::createWithBMFont("nothing.fnt", "3", TextHAlignment::LEFT, 0);
  EXPECT_EQ(log_.errors().size(), 1u);
  // Another damaged font is reported on its own.
  Label::createWithBMFont("other.fnt", "4", TextHAlignment::LEFT, 0);
  EXPECT_EQ(log_.errors().size(), 2u);
}

TEST_F(LabelTest, BitmapFontFileIsReadOnceARun) {
  writeDigitsFont("digits.fnt");
  Label* first = Label::createWithBMFont("digits.fnt", "12", TextHAlignment::LEFT, 0);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->getLines(), std::vector<std::u32string>{U"12"});
  // The file on disk goes bad: a later label of the font shares what was parsed, unread.
  writeText("digits.fnt", "not a font");
  Label* second = Label::createWithBMFont("digits.fnt", "5000 12", TextHAlignment::LEFT, 20);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->getLines(), (std::vector<std::u32string>{U"5000", U"12"}));
  EXPECT_EQ(second->getContentSize(), Size(40, 32));
  EXPECT_TRUE(log_.errors().empty());
  EXPECT_EQ(director_->getBitmapFonts().size(), 1u);
  // Both draw their glyphs from the one page, in one call.
  first->setPosition(100, 300);
  second->setPosition(100, 100);
  scene_->addChild(first);
  scene_->addChild(second);
  RefPtr<Image> shot = frame();
  EXPECT_EQ(at(*shot, 84, 110), 0xFFFFFFFFu);
  EXPECT_EQ(at(*shot, 94, 302), 0xFFFFFFFFu);
  EXPECT_EQ(gl_->renderer->getDrawCalls(), 1u);
}

TEST_F(LabelTest, DamagedBitmapFontsReportOnceAndAreReadAgainWhenMended) {
  writeText("empty.fnt", "");
  writeText("garbage.fnt", "common lineHeight=oops\n");
  writeText("huge.fnt", std::string(kMaxBitmapFontBytes + 1, ' '));
  std::filesystem::create_directory(services_->tempDir() + "folder.fnt");
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {
      {"missing.fnt", "bitmap font \"missing.fnt\" not found"},
      {"empty.fnt", "bitmap font \"empty.fnt\" is malformed: "},
      {"garbage.fnt", "bitmap font \"garbage.fnt\" is malformed: "},
      {"huge.fnt", "bitmap font \"huge.fnt\" is larger than 4194304 bytes"},
      {"folder.fnt", "bitmap font \"folder.fnt\" not found"},
  };
  for (const Case& c : cases) {
    log_.clear();
    for (int i = 0; i < 3; ++i) {
      Label* label = Label::createWithBMFont(c.name, "12", TextHAlignment::LEFT, 0);
      ASSERT_TRUE(label) << c.name;  // an empty label, never null
      EXPECT_EQ(label->getContentSize(), Size::ZERO) << c.name;
    }
    ASSERT_EQ(log_.errors().size(), 1u) << c.name;
    EXPECT_EQ(log_.errors()[0].rfind(c.line, 0), 0u) << c.name << ": " << log_.errors()[0];
  }
  EXPECT_EQ(director_->getBitmapFonts().size(), 0u);
  // A damaged file is not kept: once it is mended, the next label reads it.
  writeDigitsFont("garbage.fnt");
  Label* mended = Label::createWithBMFont("garbage.fnt", "12", TextHAlignment::LEFT, 0);
  ASSERT_TRUE(mended);
  EXPECT_EQ(mended->getContentSize(), Size(20, 16));
  EXPECT_EQ(log_.errors().size(), 1u);
}

}  // namespace
}  // namespace stagekit::test
