// Feeds arbitrary bytes to the shape loader as a property list, then puts every body it read
// on static bodies of a Box2D world with a falling probe and steps it: whatever the file says,
// nothing may reach Box2D that trips its assertions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <box2d/box2d.h>

#include "minigames/physics/GB2ShapeCache-x.h"
#include "stagekit/Log.h"
#include "stagekit/PlistReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  stagekit::setLogSink([](stagekit::LogLevel, std::string_view, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  stagekit::Value root;
  std::string error;
  if (!stagekit::PlistReader::parse(text, root, error)) return 0;
  if (root.getType() != stagekit::Value::Type::MAP) return 0;

  gbox2d::GB2ShapeCache cache;
  cache.addShapesWithDictionary(root.asValueMap());
  // A second load replaces every record; fixtures made before keep their ids.
  cache.addShapesWithDictionary(root.asValueMap());

  b2World world(b2Vec2(0, -10));
  float x = 0;
  for (const auto& [name, body] : cache.shapeObjects) {
    b2BodyDef def;
    def.position.Set(x, 0);
    x += 50;
    cache.addFixturesToBody(world.CreateBody(&def), name);
  }
  b2BodyDef probeDef;
  probeDef.type = b2_dynamicBody;
  probeDef.position.Set(0, 5);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  world.CreateBody(&probeDef)->CreateFixture(&circle, 1.0f);
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60, 8, 3);
  return 0;
}
