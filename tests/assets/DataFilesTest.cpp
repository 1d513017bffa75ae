// The pack's data files: the localisation table, the ledge shapes and the particle
// descriptions, read through the engine's plist reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "PackFiles.h"

namespace {

using stagekit::Value;
using stagekit::valueForKey;
using stagekit::ValueMap;

// Checks the ten keys listed here. PlayMiniGame is the one whose English text differs from its
// key, so the map spells out both sides.
TEST(Localisation, EveryKeyHas55TextsWithEnglishInColumn10) {
  Value root = packfiles::plist("MultiLanguage.plist");
  ASSERT_EQ(root.getType(), Value::Type::MAP);
  const ValueMap& table = root.asValueMap();
  const std::map<std::string, std::string> english = {
      {"PlayMiniGame", "Play Mini Game"},
      {"Choose Your Stickers", "Choose Your Stickers"},
      {"Score", "Score"},
      {"Target", "Target"},
      {"Restart", "Restart"},
      {"Quit", "Quit"},
      {"Target Score", "Target Score"},
      {"High Score", "High Score"},
      {"your score", "your score"},
      {"seconds", "seconds"}};
  for (const auto& [key, text] : english) {
    SCOPED_TRACE(key);
    const Value& column = valueForKey(table, key);
    ASSERT_EQ(column.getType(), Value::Type::VECTOR);
    // Fatal on purpose: the fixed indexes 10 and 13 below are valid only in a column of full
    // length.
    ASSERT_EQ(column.asValueVector().size(), 55u);
    for (const Value& v : column.asValueVector()) {
      EXPECT_EQ(v.getType(), Value::Type::STRING);
      EXPECT_FALSE(v.asString().empty());
    }
    EXPECT_EQ(column.asValueVector()[10].asString(), text);
    EXPECT_EQ(column.asValueVector()[13].asString(), text) << "13 is English too";
  }
}

// The languages the game's popup offers read real translations.
TEST(Localisation, PopupLanguagesAreTranslated) {
  // A language id is the index of its text within every key's column, so the test compares column
  // id with the English column 10, key by key.
  Value root = packfiles::plist("MultiLanguage.plist");
  const ValueMap& table = root.asValueMap();
  for (int id : {54, 19, 15, 41, 29, 26, 34, 2, 21}) {
    int translated = 0;
    for (const auto& [key, column] : table) {
      const auto& texts = column.asValueVector();
      // The size test comes first because it guards the indexing, up to 54 here. A column of
      // another length counts as not translated.
      if (texts.size() == 55 && texts[id].asString() != texts[10].asString()) ++translated;
    }
    // Two keys may read the same as in English, as some words do in other languages. A table of 10
    // keys needs at least 8 that differ.
    EXPECT_GE(translated, (int)table.size() - 2) << "language id " << id;
  }
}

// The ledge bodies match the ledge pictures: drawn from one size table.
TEST(PhysicsShapes, LedgeBodiesFitTheirPictures) {
  Value root = packfiles::plist("Level2PhysicsData.plist");
  ASSERT_EQ(root.getType(), Value::Type::MAP);
  const ValueMap& meta = valueForKey(root.asValueMap(), "metadata").asValueMap();
  EXPECT_EQ(valueForKey(meta, "format").asInt(), 1);
  EXPECT_FLOAT_EQ(valueForKey(meta, "ptm_ratio").asFloat(), 32);
  const ValueMap& bodies = valueForKey(root.asValueMap(), "bodies").asValueMap();
  for (int i = 1; i <= 4; ++i) {
    std::string name = "Level2_Hurdle" + std::to_string(i);
    SCOPED_TRACE(name);
    auto img = packfiles::picture(name + ".png");
    ASSERT_TRUE(img);
    // Shape points are measured from the picture's centre, so half sizes are the limits. Dividing
    // by 2.0 keeps the half of an odd size: a width of 101 allows x from -50.5 to 50.5.
    double hw = img->getWidth() / 2.0, hh = img->getHeight() / 2.0;
    const ValueMap& body = valueForKey(bodies, name).asValueMap();
    ASSERT_FALSE(body.empty());
    EXPECT_FALSE(valueForKey(body, "anchorpoint").asString().empty());
    const auto& fixtures = valueForKey(body, "fixtures").asValueVector();
    ASSERT_FALSE(fixtures.empty());
    for (const Value& f : fixtures) {
      const ValueMap& fx = f.asValueMap();
      EXPECT_EQ(valueForKey(fx, "fixture_type").asString(), "POLYGON");
      EXPECT_EQ(valueForKey(fx, "isSensor").asInt(), 0);
      // Only the lowest bit is tested, so a fixture may carry further category or mask bits.
      EXPECT_EQ(valueForKey(fx, "filter_categoryBits").asInt() & 1, 1);
      EXPECT_EQ(valueForKey(fx, "filter_maskBits").asInt() & 1, 1) << "must meet the character";
      // Box2D never lets two fixtures with the same negative group index collide, whatever their
      // masks say. Sharing the character's group would therefore undo the mask check above.
      EXPECT_NE(valueForKey(fx, "filter_groupIndex").asInt(), -10) << "the character's group";
      const auto& polygons = valueForKey(fx, "polygons").asValueVector();
      ASSERT_FALSE(polygons.empty());
      // The extremes start beyond any real coordinate and are gathered over all polygons of one
      // fixture. A ledge cut into several pieces passes when the pieces together reach both edges,
      // but each fixture must span the width by itself.
      double minX = 1e9, maxX = -1e9;
      for (const Value& poly : polygons) {
        const auto& pts = poly.asValueVector();
        ASSERT_GE(pts.size(), 3u);
        // Box2D polygons hold 8 vertices at most by default, and fewer than 3 enclose no area.
        ASSERT_LE(pts.size(), 8u);
        std::vector<stagekit::Vec2> p;
        for (const Value& s : pts) {
          bool ok = false;
          p.push_back(stagekit::parsePoint(s.asString(), &ok));
          ASSERT_TRUE(ok) << s.asString();
          EXPECT_LE(std::abs(p.back().x), hw) << "outside the picture";
          EXPECT_LE(std::abs(p.back().y), hh) << "outside the picture";
          minX = std::min<double>(minX, p.back().x);
          maxX = std::max<double>(maxX, p.back().x);
        }
        // Convex and wound one way: every turn has the same sign and none is straight.
        int sign = 0;
        // The indexes wrap round, so the corners at the closing edge are tested too: with 4
        // points, k = 3 looks at points 3, 0 and 1.
        for (size_t k = 0; k < p.size(); ++k) {
          auto a = p[k], b = p[(k + 1) % p.size()], c = p[(k + 2) % p.size()];
          // The cross product of two successive edges is positive for a left turn, negative for a
          // right turn and 0 for none. From (0,0) over (2,0) to (2,1) it is 2 * 1 - 0 * 0 = 2; on
          // to (4,0) instead it is 2 * 0 - 0 * 2 = 0.
          double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
          ASSERT_NE(cross, 0) << "collinear points";
          // The first corner sets the expected sign, so either winding passes. The sign starts
          // afresh for each polygon, and two polygons of one fixture may wind differently.
          if (!sign) sign = cross > 0 ? 1 : -1;
          EXPECT_EQ(sign, cross > 0 ? 1 : -1) << "not convex";
        }
      }
      // The body spans the ledge picture's width.
      EXPECT_DOUBLE_EQ(maxX - minX, 2 * hw);
    }
  }
}

TEST(Particles, EveryDescriptionHasTheKeysAndItsTexture) {
  const char* keys[] = {"maxParticles",
                        "duration",
                        "emitterType",
                        "angle",
                        "angleVariance",
                        "speed",
                        "speedVariance",
                        "gravityx",
                        "gravityy",
                        "particleLifespan",
                        "particleLifespanVariance",
                        "startParticleSize",
                        "startParticleSizeVariance",
                        "finishParticleSize",
                        "startColorRed",
                        "startColorGreen",
                        "startColorBlue",
                        "startColorAlpha",
                        "finishColorRed",
                        "finishColorGreen",
                        "finishColorBlue",
                        "finishColorAlpha",
                        "sourcePositionVariancex",
                        "sourcePositionVariancey",
                        "blendFuncSource",
                        "blendFuncDestination",
                        "textureFileName"};
  // Continuous emitters; every other description is a burst that must stop emitting.
  const std::set<std::string> continuous = {"sparklesBackgroundAlways.plist",
                                            "shower_view1_particle.plist"};
  std::set<std::string> textures;
  int count = 0;
  for (const std::string& name : packfiles::requiredNames()) {
    // Particle descriptions are found by exclusion: every plist in the name list but these two.
    // Another kind of plist added to the list would be held to the particle keys until it is
    // excluded here as well.
    if (!packfiles::endsWith(name, ".plist") || name == "MultiLanguage.plist" ||
        name == "Level2PhysicsData.plist") {
      continue;
    }
    SCOPED_TRACE(name);
    ++count;
    Value root = packfiles::plist(name);
    const ValueMap& m = root.asValueMap();
    for (const char* k : keys) EXPECT_FALSE(valueForKey(m, k).isNull()) << k;
    float duration = valueForKey(m, "duration").asFloat();
    if (continuous.count(name)) {
      // A duration of -1 stands for emission without end; the bursts below must end within 2
      // seconds.
      EXPECT_EQ(duration, -1);
    } else {
      EXPECT_GT(duration, 0);
      EXPECT_LE(duration, 2);
    }
    std::string texture = valueForKey(m, "textureFileName").asString();
    // insert reports false in second when the name is already in the set, which catches two
    // descriptions sharing a texture.
    EXPECT_TRUE(textures.insert(texture).second) << "each description has its own texture";
    EXPECT_TRUE(packfiles::picture(texture)) << texture;
  }
  // Pins the number of descriptions, so a name lost from the list is noticed; with no names at all
  // the loop would pass without checking anything.
  EXPECT_EQ(count, 12);
  // The full-screen sparkles spread over the whole screen.
  Value sparkles = packfiles::plist("sparklesBackgroundAlways.plist");
  // The variance reaches both ways from the source position, so 384 and 512 cover an area of 768
  // by 1024.
  EXPECT_FLOAT_EQ(valueForKey(sparkles.asValueMap(), "sourcePositionVariancex").asFloat(), 384);
  EXPECT_FLOAT_EQ(valueForKey(sparkles.asValueMap(), "sourcePositionVariancey").asFloat(), 512);
}

}  // namespace
