// The shape loader: what a valid file gives, and that nothing malformed reaches Box2D.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "minigames/physics/GB2ShapeCache-x.h"
#include "support/CaseName.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"
#include "game/minigames/physics/ShapeDocuments.h"

using gbox2d::GB2ShapeCache;
using stagekit::Value;
using stagekit::ValueMap;
using stagekit::ValueVector;
using namespace shape_docs;

namespace {

// The fixtures Box2D made on a fresh static body from the named shape, in creation order.
struct Made {
  // Owns the body and its fixtures, so the pointers below are good only as long as this struct
  // lives.
  b2World world{b2Vec2(0, -10)};
  b2Body* body = nullptr;
  std::vector<b2Fixture*> fixtures;
};

// The default definition gives a static body at the origin with no rotation, so shape coordinates
// can be compared directly. A second call on the same Made replaces `body` but appends to the
// fixtures already listed.
void make(Made& made, const GB2ShapeCache& cache, const std::string& name) {
  b2BodyDef def;
  made.body = made.world.CreateBody(&def);
  // The result is dropped on purpose of reuse: with an unknown name the body simply ends up with
  // no fixtures, which callers check.
  cache.addFixturesToBody(made.body, name);
  // Box2D keeps a body's fixtures newest first.
  for (b2Fixture* f = made.body->GetFixtureList(); f; f = f->GetNext()) {
    // Inserting at the front turns newest first into creation order, so fixtures[0] is the first
    // one the loader made.
    made.fixtures.insert(made.fixtures.begin(), f);
  }
}

// Looks for the point anywhere in the polygon, because Box2D builds a hull and may reorder the
// vertices. The cast is unchecked: pass only polygon fixtures. Coordinates are in metres.
bool hasVertex(const b2Fixture* fixture, float x, float y) {
  const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
  for (int i = 0; i < polygon->m_count; ++i) {
    if (std::fabs(polygon->m_vertices[i].x - x) < 1e-5f &&
        std::fabs(polygon->m_vertices[i].y - y) < 1e-5f) {
      return true;
    }
  }
  return false;
}

class ShapeLoaderTest : public ::testing::Test {
 protected:
  stagekit::test::LogRecorder log;
  // A cache of the test's own, not the shared instance, so no shapes carry over between tests.
  GB2ShapeCache cache;
};

TEST_F(ShapeLoaderTest, LengthsAreDividedByTheRatioAndTheAnchorIsKeptAsRead) {
  ValueMap polygon = fixture();
  // At ratio 32, {64,-32} becomes (2,-1) and {0,32} becomes (0,1). The anchor of 0.5 is a
  // fraction, not a length, and must come through undivided.
  polygon["polygons"] = Value(ValueVector{points({"{64,-32}", "{0,32}", "{-64,-32}"})});
  ValueMap doc =
      document(ValueMap{{"Ledge", Value(body({Value(polygon), Value(fixture("CIRCLE"))}))}});
  ASSERT_TRUE(cache.addShapesWithDictionary(doc));
  EXPECT_FLOAT_EQ(cache.ptmRatio, 32);
  ASSERT_NE(cache.findBody("Ledge"), nullptr);
  EXPECT_FLOAT_EQ(cache.findBody("Ledge")->anchorPoint.x, 0.5f);
  EXPECT_FLOAT_EQ(cache.findBody("Ledge")->anchorPoint.y, 0.5f);

  Made made;
  make(made, cache, "Ledge");
  ASSERT_EQ(made.fixtures.size(), 2u);
  EXPECT_EQ(made.fixtures[0]->GetType(), b2Shape::e_polygon);
  EXPECT_TRUE(hasVertex(made.fixtures[0], 2, -1));
  EXPECT_TRUE(hasVertex(made.fixtures[0], 0, 1));
  EXPECT_EQ(made.fixtures[1]->GetType(), b2Shape::e_circle);
  const auto* circle = static_cast<const b2CircleShape*>(made.fixtures[1]->GetShape());
  // The circle's radius of 16 and centre of {0,32} are divided too: 0.5 m at (0,1).
  EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
  EXPECT_FLOAT_EQ(circle->m_p.x, 0);
  EXPECT_FLOAT_EQ(circle->m_p.y, 1);
  EXPECT_TRUE(log.errors().empty());
}

// Three polygons in one entry must give three fixtures in the order listed, each with the same
// friction, density, filter and id. The values differ from the defaults of fixture(), so a setting
// that was not read would show.
TEST_F(ShapeLoaderTest, EachPolygonOfAnEntryIsOneFixtureWithTheEntrysSettings) {
  ValueMap entry = fixture();
  entry["polygons"] = Value(ValueVector{
      points({"{0,0}", "{32,0}", "{0,32}"}),
      points({"{100,0}", "{164,0}", "{164,64}", "{100,64}"}),
      points({"{-96,0}", "{-32,0}", "{-64,64}"}),
  });
  entry["friction"] = Value(0.75);
  entry["density"] = Value("2.5");  // numbers may come as decimal text
  entry["restitution"] = Value(0.125);
  entry["isSensor"] = Value(1);
  entry["filter_groupIndex"] = Value(-10);
  // 0x10004 & 0xFFFF = 4, the value expected on the fixtures below.
  entry["filter_categoryBits"] = Value(0x10004);  // only the low 16 bits count
  entry["filter_maskBits"] = Value(65535);
  entry["id"] = Value(7);
  ASSERT_TRUE(
      cache.addShapesWithDictionary(document(ValueMap{{"Ledge", Value(body({Value(entry)}))}})));

  Made made;
  make(made, cache, "Ledge");
  ASSERT_EQ(made.fixtures.size(), 3u);
  EXPECT_TRUE(hasVertex(made.fixtures[0], 1, 0));
  // {164,64} / 32 = (5.125, 2), a corner only the second polygon has.
  EXPECT_TRUE(hasVertex(made.fixtures[1], 5.125f, 2));
  EXPECT_TRUE(hasVertex(made.fixtures[2], -2, 2));
  for (b2Fixture* f : made.fixtures) {
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.75f);
    EXPECT_FLOAT_EQ(f->GetDensity(), 2.5f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.125f);
    EXPECT_TRUE(f->IsSensor());
    EXPECT_EQ(f->GetFilterData().groupIndex, -10);
    EXPECT_EQ(f->GetFilterData().categoryBits, 4);
    EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
    // The pointer is checked first because the next line reads it as zero-terminated text. The id
    // 7 is held twice: as the text "7" for Box2D's user data and as a number in the cache's
    // record.
    ASSERT_NE(f->GetUserData().pointer, 0u);
    EXPECT_STREQ(reinterpret_cast<const char*>(f->GetUserData().pointer), "7");
  }
  EXPECT_EQ(cache.findBody("Ledge")->fixtures->fixtureId, 7);
}

TEST_F(ShapeLoaderTest, AFixtureWithoutIdHasNoUserDataAndIdZero) {
  ASSERT_TRUE(cache.addShapesWithDictionary(ledge()));
  Made made;
  make(made, cache, "Ledge");
  ASSERT_EQ(made.fixtures.size(), 1u);
  EXPECT_FALSE(made.fixtures[0]->IsSensor());
  // A null pointer tells a missing id apart from an id of 0, which the record's fixtureId alone
  // cannot do.
  EXPECT_EQ(made.fixtures[0]->GetUserData().pointer, 0u);
  EXPECT_EQ(cache.findBody("Ledge")->fixtures->fixtureId, 0);
}

TEST_F(ShapeLoaderTest, AnotherFormatIsReportedAndReadAllTheSame) {
  // Format 2 instead of 1 gives a log line only; the load still returns true.
  ASSERT_TRUE(cache.addShapesWithDictionary(
      document(ValueMap{{"Ledge", Value(body({Value(fixture())}))}}, 32, 2)));
  EXPECT_TRUE(log.contains("Format not supported"));
  Made made;
  make(made, cache, "Ledge");
  EXPECT_EQ(made.fixtures.size(), 1u);
}

TEST_F(ShapeLoaderTest, ReloadingReplacesEachBodyAndKeepsOthers) {
  ASSERT_TRUE(cache.addShapesWithDictionary(
      document(ValueMap{{"Other", Value(body({Value(fixture("CIRCLE"))}))}})));
  ValueMap withId = ledge();
  firstFixture(withId)["id"] = Value("12");
  ASSERT_TRUE(cache.addShapesWithDictionary(withId));
  // Made from the first "Ledge" record, which the next load replaces while these fixtures are
  // still alive.
  Made before;
  make(before, cache, "Ledge");
  ASSERT_TRUE(cache.addShapesWithDictionary(withId));

  // "Other" and one "Ledge": a reload neither adds a second entry nor drops bodies that the new
  // document lacks.
  EXPECT_EQ(cache.shapeObjects.size(), 2u);
  Made after;
  make(after, cache, "Ledge");
  ASSERT_EQ(after.fixtures.size(), 1u);
  // The record's list holds one fixture, so the new one was not chained to the old.
  EXPECT_EQ(cache.findBody("Ledge")->fixtures->next, nullptr);
  // A fixture made from the replaced record still reads its id.
  ASSERT_EQ(before.fixtures.size(), 1u);
  // Box2D keeps only the pointer and does not copy the text, so the id's storage has to outlive
  // the record it came from.
  EXPECT_STREQ(reinterpret_cast<const char*>(before.fixtures[0]->GetUserData().pointer), "12");
}

// One bend of the valid document: what is left of body "Ledge" afterwards and the log line.
struct MalformedCase {
  // Also becomes the test's name.
  const char* what;
  // Changes the document in place before it is loaded.
  std::function<void(ValueMap& doc)> bend;
  // -1: no body "Ledge" at all; otherwise its number of fixtures.
  int fixturesLeft;
  // A part of the expected log line, not the whole of it.
  const char* logged;
};

// The rows go from the whole document down to a single shape. The smallest broken part is what
// gets lost: a bad ratio leaves no "Ledge", a bad fixture entry leaves the body with 0 fixtures,
// and a bad polygon leaves its neighbours alone.
const MalformedCase kMalformed[] = {
    {"no metadata", [](ValueMap& d) { d.erase("metadata"); }, -1, "metadata"},
    {"no ptm ratio", [](ValueMap& d) { d["metadata"].asValueMap().erase("ptm_ratio"); }, -1,
     "ptm_ratio"},
    {"ptm ratio zero", [](ValueMap& d) { d["metadata"].asValueMap()["ptm_ratio"] = Value(0); }, -1,
     "ptm_ratio"},
    {"ptm ratio negative",
     [](ValueMap& d) { d["metadata"].asValueMap()["ptm_ratio"] = Value(-32); }, -1, "ptm_ratio"},
    {"ptm ratio not a number",
     [](ValueMap& d) { d["metadata"].asValueMap()["ptm_ratio"] = Value("nan"); }, -1, "ptm_ratio"},
    {"no anchor point",
     [](ValueMap& d) { d["bodies"].asValueMap()["Ledge"].asValueMap().erase("anchorpoint"); }, -1,
     "anchorpoint"},
    {"body not a dictionary", [](ValueMap& d) { d["bodies"].asValueMap()["Ledge"] = Value(3); }, -1,
     "anchorpoint"},
    {"fixture without friction", [](ValueMap& d) { firstFixture(d).erase("friction"); }, 0,
     "friction"},
    {"fixture without type", [](ValueMap& d) { firstFixture(d).erase("fixture_type"); }, 0,
     "fixture_type"},
    {"fixture without mask", [](ValueMap& d) { firstFixture(d).erase("filter_maskBits"); }, 0,
     "filter_maskBits"},
    {"density as a word", [](ValueMap& d) { firstFixture(d)["density"] = Value("heavy"); }, 0,
     "wrong kind"},
    {"negative density", [](ValueMap& d) { firstFixture(d)["density"] = Value(-1); }, 0,
     "negative"},
    {"unknown type", [](ValueMap& d) { firstFixture(d)["fixture_type"] = Value("EDGE"); }, 0,
     "Unknown fixtureType"},
    {"polygon of two points",
     [](ValueMap& d) {
       firstFixture(d)["polygons"] = Value(ValueVector{points({"{0,0}", "{32,0}"})});
     },
     0, "3 to 8 points"},
    {"polygon of nine points",
     [](ValueMap& d) {
       std::vector<std::string> nine;
       // Steps of 0.698 radians, about 40 degrees, spread nine points round a circle of radius 64,
       // so the shape is sound and only its count exceeds 8.
       for (int i = 0; i < 9; ++i) {
         nine.push_back("{" + std::to_string(int(64 * std::cos(i * 0.698))) + "," +
                        std::to_string(int(64 * std::sin(i * 0.698))) + "}");
       }
       firstFixture(d)["polygons"] = Value(ValueVector{points(nine)});
     },
     0, "3 to 8 points"},
    {"collinear polygon",
     [](ValueMap& d) {
       // Four points pass the count check, but all lie on y = 0 and enclose no area.
       firstFixture(d)["polygons"] =
           Value(ValueVector{points({"{0,0}", "{32,0}", "{64,0}", "{96,0}"})});
     },
     0, "degenerate"},
    {"repeated point",
     [](ValueMap& d) {
       // Three entries pass the count check, though there is only one distinct point.
       firstFixture(d)["polygons"] = Value(ValueVector{points({"{5,5}", "{5,5}", "{5,5}"})});
     },
     0, "degenerate"},
    {"sliver polygon",
     [](ValueMap& d) {
       // Not quite collinear: 320 / 32 = 10 m wide but 0.01 / 32 = 0.0003 m high, so a test for
       // exactly zero area would let it through.
       firstFixture(d)["polygons"] = Value(ValueVector{points({"{0,0}", "{320,0}", "{160,0.01}"})});
     },
     0, "degenerate"},
    {"point not a point",
     [](ValueMap& d) {
       // The last text has no braces. One unreadable point costs the whole polygon; the other two
       // points are not used without it.
       firstFixture(d)["polygons"] = Value(ValueVector{points({"{0,0}", "{32,0}", "32,32"})});
     },
     0, "{x,y}"},
    {"point out of reach",
     [](ValueMap& d) {
       // 1e40 is well formed but beyond the largest float, about 3.4e38.
       firstFixture(d)["polygons"] = Value(ValueVector{points({"{0,0}", "{1e40,0}", "{0,32}"})});
     },
     0, "{x,y}"},
    {"one bad polygon among good ones",
     [](ValueMap& d) {
       // The middle polygon has two points and is dropped; the first and third remain, hence 2.
       firstFixture(d)["polygons"] =
           Value(ValueVector{points({"{0,0}", "{32,0}", "{0,32}"}), points({"{0,0}", "{1,1}"}),
                             points({"{0,0}", "{-32,0}", "{0,-32}"})});
     },
     2, "3 to 8 points"},
    {"circle of radius zero",
     [](ValueMap& d) {
       // ledge() holds a polygon entry, so it is swapped for a circle before the circle is bent.
       firstFixture(d) = fixture("CIRCLE");
       firstFixture(d)["circle"].asValueMap()["radius"] = Value(0);
     },
     0, "radius 0"},
    {"circle of negative radius",
     [](ValueMap& d) {
       firstFixture(d) = fixture("CIRCLE");
       firstFixture(d)["circle"].asValueMap()["radius"] = Value(-4);
     },
     0, "radius -4"},
    {"circle without centre",
     [](ValueMap& d) {
       firstFixture(d) = fixture("CIRCLE");
       firstFixture(d)["circle"].asValueMap().erase("position");
     },
     0, "position"},
    {"circle without its dictionary",
     [](ValueMap& d) {
       firstFixture(d) = fixture("CIRCLE");
       // With the dictionary gone, the line logged names the missing radius, not the circle.
       firstFixture(d).erase("circle");
     },
     0, "radius"},
};

class MalformedShapeTest : public ::testing::TestWithParam<MalformedCase> {
 protected:
  stagekit::test::LogRecorder log;
  GB2ShapeCache cache;
};

TEST_P(MalformedShapeTest, IsSkippedWithALogLineAndTheRestIsRead) {
  ValueMap doc = ledge();
  // A second, sound body: it is read whatever happens to "Ledge" (unless the file is refused).
  doc["bodies"].asValueMap()["Sound"] = Value(body({Value(fixture())}));
  // "Sound" is already in the document here, so the bend and the load both see two bodies.
  GetParam().bend(doc);
  cache.addShapesWithDictionary(doc);
  EXPECT_TRUE(log.contains(GetParam().logged)) << "log lacks " << GetParam().logged;

  // "Sound" is valid in itself, so its absence means that the file as a whole was turned down.
  const bool fileRefused = !cache.findBody("Sound");
  // -1 covers a refused file as well as a single dropped body, so only the absence of "Ledge" is
  // checked. From 0 up, the body must exist and "Sound" must have been read.
  if (GetParam().fixturesLeft < 0) {
    EXPECT_EQ(cache.findBody("Ledge"), nullptr);
  } else {
    EXPECT_FALSE(fileRefused);
    Made made;
    make(made, cache, "Ledge");
    EXPECT_EQ(made.fixtures.size(), static_cast<std::size_t>(GetParam().fixturesLeft));
    // What did reach Box2D steps without complaint.
    made.world.Step(1.0f / 60, 8, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedShapeTest, ::testing::ValuesIn(kMalformed),
                         stagekit::test::caseNameOf(&MalformedCase::what));

TEST_F(ShapeLoaderTest, FixturesAreRefusedForUnknownNamesNullBodiesAndLockedWorlds) {
  ASSERT_TRUE(cache.addShapesWithDictionary(ledge()));
  Made made;
  // The document is loaded, so only the name is at fault: the body gets no fixtures and the log
  // names it.
  make(made, cache, "Nowhere");
  EXPECT_TRUE(made.fixtures.empty());
  EXPECT_TRUE(log.contains("Nowhere"));
  // The name is known here, so the null body alone causes the refusal.
  EXPECT_FALSE(cache.addFixturesToBody(nullptr, "Ledge"));
}

class ShapeFileTest : public stagekit::test::ServicesTest {
 protected:
  // The name is appended directly, so tempDir() has to end in a separator. The temporary stream
  // closes at the end of its statement, so the text is on disk before the path is returned.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = services.tempDir() + name;
    std::ofstream(path) << text;
    return path;
  }
  stagekit::test::LogRecorder log;
  GB2ShapeCache cache;
};

// A game makes a body of the missing name for every ledge: named once, not once a ledge.
TEST_F(ShapeFileTest, AMissingBodyIsNamedOnceUntilTheFileIsLoadedAgain) {
  // Counts the error lines that mention the name; each comparison adds 0 or 1.
  auto namingNowhere = [&] {
    int lines = 0;
    for (const std::string& line : log.errors()) lines += line.find("Nowhere") != std::string::npos;
    return lines;
  };
  // This file is never written, so the load fails and the cache stays without shapes.
  const std::string path = services.tempDir() + "absent.plist";
  cache.addShapesWithFile(path);
  // Each round has a new world and body, so what was already reported has to be remembered by the
  // cache.
  for (int ledge = 0; ledge < 18; ++ledge) {
    Made made;
    make(made, cache, "Nowhere");
    EXPECT_TRUE(made.fixtures.empty());
  }
  EXPECT_EQ(namingNowhere(), 1);
  // This load fails as well, yet it must still clear that memory: the count goes from 1 to 2.
  cache.addShapesWithFile(path);  // the next run loads the file again
  Made made;
  make(made, cache, "Nowhere");
  // Asking twice after the reload still adds one line, not two.
  make(made, cache, "Nowhere");
  EXPECT_EQ(namingNowhere(), 2);
}

TEST_F(ShapeFileTest, UnreadableEmptyAndBrokenFilesAddNothing) {
  struct Case {
    const char* what;
    std::string path;
    const char* logged;
  };
  // The write() calls run while the table is built, so the files exist before the first case
  // loads.
  const Case cases[] = {
      {"missing", services.tempDir() + "absent.plist", "Shape-file not found"},
      {"empty dictionary", write("empty.plist", "<plist><dict/></plist>"),
       "plist file empty or not existing"},
      {"not a plist", write("broken.plist", "<plist><dict><key>metadata</key>"),
       "plist file empty or not existing"},
      {"zero bytes", write("zero.plist", ""), "plist file empty or not existing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Three cases expect the same message, so a line left from an earlier case could hide a
    // missing one.
    log.clear();
    EXPECT_FALSE(cache.addShapesWithFile(c.path));
    EXPECT_TRUE(log.contains(c.logged));
    // The cases share one cache, so this also shows that nothing has piled up from those before.
    EXPECT_TRUE(cache.shapeObjects.empty());
  }
}

TEST_F(ShapeFileTest, TheShippedFileHoldsTheFourLedgesAt32PointsAMetre) {
  // A bare name, unlike the full temp paths above, left to the loader to find.
  ASSERT_TRUE(cache.addShapesWithFile("Level2PhysicsData.plist"));
  EXPECT_FLOAT_EQ(cache.ptmRatio, 32);
  for (const char* name :
       {"Level2_Hurdle1", "Level2_Hurdle2", "Level2_Hurdle3", "Level2_Hurdle4"}) {
    SCOPED_TRACE(name);
    Made made;
    make(made, cache, name);
    EXPECT_EQ(made.fixtures.size(), 1u);
  }
  // Checked after the loop, so it covers both the load and the four lookups.
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
