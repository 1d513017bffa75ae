// Writes each particle description in the particle-designer keys the engine reads.
#include <string>

#include "Pack.h"
#include "ParticleTable.h"
#include "PlistWriter.h"

namespace assetgen {

// Writes one plist per table entry, with a fresh writer each time. A failed file makes the result
// false, but the later ones are still written.
bool writeParticles(const std::string& outDir) {
  bool ok = true;
  for (const ParticleDef& p : kParticles) {
    PlistWriter w;
    w.beginDict();
    // Keeps a key and its value together, since a plist dictionary needs them in alternating
    // order.
    auto num = [&](const char* k, double v) {
      w.key(k);
      w.real(v);
    };
    // Spreads four numbers over four keys: "startColor" becomes startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha. The array must hold its values in that order.
    auto colour = [&](const std::string& prefix, const double* c) {
      const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
      for (int i = 0; i < 4; ++i) num((prefix + ch[i]).c_str(), c[i]);
    };
    num("maxParticles", p.maxParticles);
    num("duration", p.duration);
    w.key("emitterType");
    // Type 0 is the format's gravity emitter, which moves particles by speed and gravity; the
    // radius and rotate-per-second keys belong to the other type and are written as zero.
    w.integer(0);
    num("angle", p.angle);
    num("angleVariance", p.angleVar);
    num("speed", p.speed);
    num("speedVariance", p.speedVar);
    num("gravityx", p.gravityX);
    num("gravityy", p.gravityY);
    num("radialAcceleration", 0);
    num("radialAccelVariance", 0);
    num("tangentialAcceleration", 0);
    num("tangentialAccelVariance", 0);
    num("particleLifespan", p.life);
    num("particleLifespanVariance", p.lifeVar);
    num("startParticleSize", p.startSize);
    num("startParticleSizeVariance", p.startSizeVar);
    num("finishParticleSize", p.finishSize);
    num("finishParticleSizeVariance", 0);
    colour("startColor", p.start);
    colour("startColorVariance", p.startVar);
    colour("finishColor", p.finish);
    // The end colour doesn't vary, so particles with different start colours finish on the same
    // one.
    const double none[4] = {0, 0, 0, 0};
    colour("finishColorVariance", none);
    num("rotationStart", 0);
    // A variance of 180 around 0 covers -180 to 180, so particles may start at any angle.
    num("rotationStartVariance", 180);
    num("rotationEnd", 0);
    num("rotationEndVariance", 180);
    num("sourcePositionx", 0);
    num("sourcePositiony", 0);
    num("sourcePositionVariancex", p.sourceVarX);
    num("sourcePositionVariancey", p.sourceVarY);
    num("maxRadius", 0);
    num("maxRadiusVariance", 0);
    num("minRadius", 0);
    num("minRadiusVariance", 0);
    num("rotatePerSecond", 0);
    num("rotatePerSecondVariance", 0);
    w.key("blendFuncSource");
    w.integer(p.blendSource);
    w.key("blendFuncDestination");
    w.integer(p.blendDest);
    w.key("textureFileName");
    w.string(p.texture);
    w.endDict();
    ok = writeText(outDir + "/" + p.plist, w.finish()) && ok;
  }
  return ok;
}

}  // namespace assetgen
