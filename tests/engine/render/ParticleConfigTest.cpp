/*
 * Checks that a particle description held in a ValueMap is turned into a ParticleConfig, or
 * refused with an error text. Both tests start from the same valid map, which burst() builds anew
 * on every call, so changing one copy cannot affect another case.
 */
#include <gtest/gtest.h>

#include "stagekit/ParticleConfig.h"

namespace stagekit {
namespace {

ValueMap burst() {
  return {{"maxParticles", Value(50)},
          {"duration", Value(0.2)},
          {"emitterType", Value(0)},
          {"particleLifespan", Value(0.5)},
          {"speed", Value("120")},  // text leaves hold numbers too
          {"gravityy", Value(-300.0)},
          {"startColorRed", Value(1.0)},
          {"startColorAlpha", Value(0.5)},
          {"blendFuncSource", Value(770)},
          {"blendFuncDestination", Value(1)},
          {"textureFileName", Value("star.png")}};
}

TEST(ParticleConfigParse, ReadsKeysAndDefaults) {
  ParticleConfig config;
  std::string error;
  ASSERT_TRUE(parseParticleConfig(burst(), config, error)) << error;
  EXPECT_EQ(config.maxParticles, 50);
  EXPECT_FLOAT_EQ(config.duration, 0.2f);
  EXPECT_EQ(config.mode, ParticleConfig::Mode::GRAVITY);
  EXPECT_FLOAT_EQ(config.speed, 120);
  EXPECT_FLOAT_EQ(config.gravity.y, -300);
  EXPECT_FLOAT_EQ(config.startColor.a, 0.5f);
  EXPECT_FLOAT_EQ(config.finishColor.r, 1);  // missing colour channels read as 1
  // The source and destination factors 770 and 1 are read as a pair and together give the additive
  // blend.
  EXPECT_EQ(config.blend, BlendFunc::ADDITIVE);
  EXPECT_EQ(config.textureFileName, "star.png");
  // The rate is maxParticles over lifespan, 50 / 0.5 = 100 a second; the duration plays no part.
  EXPECT_FLOAT_EQ(config.emissionRate(), 100);
}

TEST(ParticleConfigParse, RejectsMalformedDescriptions) {
  struct Case {
    const char* what;
    const char* key;
    Value value;  // null: the key is removed
  } cases[] = {
      {"no maxParticles", "maxParticles", Value()},
      {"no lifespan", "particleLifespan", Value()},
      {"zero particles", "maxParticles", Value(0)},
      {"too many particles", "maxParticles", Value(1000000)},
      {"fractional count", "maxParticles", Value(2.5)},
      {"negative lifespan", "particleLifespan", Value(-1.0)},
      {"text that is no number", "speed", Value("fast")},
      {"a dictionary for a number", "angle", Value(ValueMap{})},
      {"infinite", "speed", Value("inf")},
      {"unknown emitter", "emitterType", Value(2)},
      {"bad blend factor", "blendFuncSource", Value(5)},
      {"bad duration", "duration", Value(-3.0)},
      {"texture name not text", "textureFileName", Value(7)},
  };
  for (const Case& c : cases) {
    // One key is changed in an otherwise valid map, so a refusal can be put down to that key.
    // Assignment also adds keys burst() lacks, such as "angle".
    ValueMap d = burst();
    if (c.value.isNull()) {
      d.erase(c.key);
    } else {
      d[c.key] = c.value;
    }
    ParticleConfig config;
    std::string error;
    EXPECT_FALSE(parseParticleConfig(d, config, error)) << c.what;
    // A refusal has to say why, not just return false.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace stagekit
