/*
 * Turns a flat map of values into a checked ParticleConfig. A Reader looks up each key, applies
 * the fallback for a missing one and stores the reason when a value is unusable.
 * parseParticleConfig chains these reads so that the first failure ends them, then checks ranges
 * across the result, and only then converts the whole-number settings from float to their final
 * types. The outcome is all or nothing: on failure the config is back at its defaults and the
 * error text says why.
 */
#include "stagekit/ParticleConfig.h"

#include <charconv>
#include <cmath>

namespace stagekit {

namespace {

// A finite number from a number leaf or a text leaf that holds only a number.
bool readNumber(const Value& value, double& out) {
  // Numbers may come as text too, and booleans are let through with the number types. Containers
  // and other types are refused.
  switch (value.getType()) {
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::BOOLEAN:
      out = value.asDouble();
      break;
    case Value::Type::STRING: {
      std::string text = value.asString();
      const char* begin = text.data();
      const char* end = begin + text.size();
      while (begin < end && *begin == ' ') ++begin;
      while (end > begin && end[-1] == ' ') --end;
      // std::from_chars does not take a leading '+', so it is stepped over.
      if (begin < end && *begin == '+') ++begin;
      auto [stop, ec] = std::from_chars(begin, end, out);
      if (ec != std::errc() || stop != end) return false;
      break;
    }
    default:
      return false;
  }
  // Text such as "inf" or "nan" parses without an error, so finiteness is tested for both routes.
  return std::isfinite(out);
}

// The comparison is exact: a double holds each uint32_t value without rounding, so a fraction such
// as 1.5 matches no factor and the later cast to uint32_t changes nothing.
bool isBlendFactor(double v) {
  static constexpr uint32_t kFactors[] = {blend::ZERO,      blend::ONE,
                                          blend::SRC_COLOR, blend::ONE_MINUS_SRC_COLOR,
                                          blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA,
                                          blend::DST_ALPHA, blend::ONE_MINUS_DST_ALPHA,
                                          blend::DST_COLOR, blend::ONE_MINUS_DST_COLOR};
  for (uint32_t f : kFactors) {
    if (v == static_cast<double>(f)) return true;
  }
  return false;
}

// Keeps references to the map and the error text, so both must outlive it.
class Reader {
 public:
  Reader(const ValueMap& map, std::string& error) : map_(map), error_(error) {}

  // Reads a key into out; a missing key keeps `fallback` unless required.
  bool number(const char* key, float& out, float fallback = 0, bool required = false) {
    auto found = map_.find(key);
    if (found == map_.end()) {
      if (required) return fail(std::string("missing \"") + key + "\"");
      out = fallback;
      return true;
    }
    double v = 0;
    // The bound keeps the cast to float far from overflow. `v` is looked at only after readNumber
    // has succeeded, and on failure `out` is left as it was.
    if (!readNumber(found->second, v) || std::fabs(v) > 1e9) {
      return fail(std::string("\"") + key + "\" is not a number");
    }
    out = static_cast<float>(v);
    return true;
  }
  // Builds each key from prefix and channel, such as "startColor" + "Red" = "startColorRed".
  // Channels fall back one by one, so a description may give just some of them. Values are not
  // limited to 0..1 here; the emitter clamps them after adding the variance.
  bool color(const char* prefix, Color4F& out, float fallback) {
    static const char* const kChannels[] = {"Red", "Green", "Blue", "Alpha"};
    float* channels[] = {&out.r, &out.g, &out.b, &out.a};
    for (int i = 0; i < 4; ++i) {
      if (!number((std::string(prefix) + kChannels[i]).c_str(), *channels[i], fallback)) {
        return false;
      }
    }
    return true;
  }
  bool fail(const std::string& why) {
    error_ = why;
    return false;
  }

 private:
  const ValueMap& map_;
  std::string& error_;
};

}  // namespace

// Emitting maxParticles over one lifespan keeps about that many alive: 100 particles living 2
// seconds give 50 per second. A zero lifespan cannot be divided by, so a rate of 1000 times
// maxParticles stands in.
float ParticleConfig::emissionRate() const {
  if (lifespan <= 0) return static_cast<float>(maxParticles) * 1000.0f;
  return static_cast<float>(maxParticles) / lifespan;
}

bool parseParticleConfig(const ValueMap& d, ParticleConfig& out, std::string& error) {
  out = ParticleConfig();
  Reader r(d, error);
  // Reader writes floats only, so settings of other types are read into these locals and converted
  // once they have passed the checks.
  float maxParticles = 0, emitterType = 0, src = 1, dst = 0x0303;
  // The order of the chain decides which problem is reported when there are several. Only
  // maxParticles and particleLifespan are required. Two fallbacks of -1 carry meaning in the
  // emitter: a negative duration never ends the emission, and a negative finish size gives the
  // particle no size change of its own.
  bool ok = r.number("maxParticles", maxParticles, 0, true) &&
            r.number("duration", out.duration, -1) && r.number("emitterType", emitterType) &&
            r.number("angle", out.angle) && r.number("angleVariance", out.angleVariance) &&
            r.number("particleLifespan", out.lifespan, 0, true) &&
            r.number("particleLifespanVariance", out.lifespanVariance) &&
            r.number("startParticleSize", out.startSize) &&
            r.number("startParticleSizeVariance", out.startSizeVariance) &&
            r.number("finishParticleSize", out.finishSize, -1) &&
            r.number("finishParticleSizeVariance", out.finishSizeVariance) &&
            r.color("startColor", out.startColor, 1) &&
            r.color("startColorVariance", out.startColorVariance, 0) &&
            r.color("finishColor", out.finishColor, 1) &&
            r.color("finishColorVariance", out.finishColorVariance, 0) &&
            r.number("rotationStart", out.rotationStart) &&
            r.number("rotationStartVariance", out.rotationStartVariance) &&
            r.number("rotationEnd", out.rotationEnd) &&
            r.number("rotationEndVariance", out.rotationEndVariance) &&
            r.number("sourcePositionx", out.sourcePosition.x) &&
            r.number("sourcePositiony", out.sourcePosition.y) &&
            r.number("sourcePositionVariancex", out.sourcePositionVariance.x) &&
            r.number("sourcePositionVariancey", out.sourcePositionVariance.y) &&
            r.number("blendFuncSource", src, 1) && r.number("blendFuncDestination", dst, 0x0303) &&
            r.number("gravityx", out.gravity.x) && r.number("gravityy", out.gravity.y) &&
            r.number("speed", out.speed) && r.number("speedVariance", out.speedVariance) &&
            r.number("radialAcceleration", out.radialAcceleration) &&
            r.number("radialAccelVariance", out.radialAccelVariance) &&
            r.number("tangentialAcceleration", out.tangentialAcceleration) &&
            r.number("tangentialAccelVariance", out.tangentialAccelVariance) &&
            r.number("maxRadius", out.maxRadius) &&
            r.number("maxRadiusVariance", out.maxRadiusVariance) &&
            r.number("minRadius", out.minRadius) &&
            r.number("minRadiusVariance", out.minRadiusVariance) &&
            r.number("rotatePerSecond", out.rotatePerSecond) &&
            r.number("rotatePerSecondVariance", out.rotatePerSecondVariance);
  // Rejects 0, 2.5 and anything above the limit, so the cast to int further down loses nothing.
  if (ok && (maxParticles < 1 || maxParticles > kMaxParticlesPerSystem ||
             maxParticles != std::floor(maxParticles))) {
    ok = r.fail("maxParticles must be a whole number from 1 to " +
                std::to_string(kMaxParticlesPerSystem));
  }
  // Zero is allowed, since emissionRate has a case for it.
  if (ok && out.lifespan < 0) ok = r.fail("particleLifespan is negative");
  if (ok && emitterType != 0 && emitterType != 1) ok = r.fail("emitterType must be 0 or 1");
  if (ok && (!isBlendFactor(src) || !isBlendFactor(dst))) ok = r.fail("bad blend factor");
  // -1 is the one negative duration accepted; -0.5 is an error, not another way to say endless.
  if (ok && out.duration < 0 && out.duration != -1) ok = r.fail("duration must be -1 or >= 0");
  if (ok) {
    // The texture is optional. Without the key the name stays empty, and
    // ParticleSystem::initWithFile then loads none.
    auto texture = d.find("textureFileName");
    if (texture != d.end()) {
      if (texture->second.getType() != Value::Type::STRING) {
        ok = r.fail("textureFileName is not a text");
      } else {
        out.textureFileName = texture->second.asString();
      }
    }
  }
  // The reads write straight into `out`, so a failure part way leaves a mixture of values that has
  // to be wiped.
  if (!ok) {
    out = ParticleConfig();
    return false;
  }
  out.maxParticles = static_cast<int>(maxParticles);
  out.mode = emitterType == 1 ? ParticleConfig::Mode::RADIUS : ParticleConfig::Mode::GRAVITY;
  out.blend = {static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
  return true;
}

}  // namespace stagekit
