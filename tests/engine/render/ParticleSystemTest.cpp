/*
 * Runs particle bursts described by a plist and checks how they end, draw, repeat and fail, and
 * how a pool hands them out again. The fixture writes the description and its picture into the
 * test's own folder; tests then create systems by that path, add them to the scene and step the
 * director by sixtieths of a second. Since time passes only in those steps, particle counts and
 * positions can be compared between runs. Where positions on screen matter, a renderer that only
 * records quads stands in for the GL one.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "RenderSceneFixture.h"
#include "stagekit/ParticleBursts.h"
#include "stagekit/ParticleSystem.h"

namespace stagekit::test {
namespace {

// Records the quads drawn, per texture, so particle positions can be checked.
class RecordingRenderer : public Renderer {
 public:
  void beginFrame(Size) override { quads.clear(); }
  // Copies each quad, so the record stays usable after the caller's array changes. Calls add up
  // until the next beginFrame, which empties the record; the texture pointer is kept without
  // owning it.
  void drawQuads(const Texture* texture, const Quad* q, std::size_t count, BlendFunc b) override {
    for (std::size_t i = 0; i < count; ++i) quads.push_back({texture, q[i], b});
  }
  struct Drawn {
    const Texture* texture;
    Quad quad;
    BlendFunc blend;
  };
  std::vector<Drawn> quads;
};

// The midpoint of two opposite corners, which holds for a turned quad too: corners (192, 192) and
// (208, 208) give (200, 200).
Vec2 centre(const Quad& q) {
  return (q.bl.position + q.tr.position) * 0.5f;
}

// The tests' frame counts rest on these times: emission lasts 0.1 s and a particle at most 0.3 +
// 0.05 s, so the last is gone by about 0.45 s, or 27 frames. Speeds reach 100 + 20 units a second.
const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>20</integer>
  <key>duration</key><real>0.1</real>
  <key>emitterType</key><integer>0</integer>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>30</real>
  <key>speed</key><real>100</real>
  <key>speedVariance</key><real>20</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-50</real>
  <key>particleLifespan</key><real>0.3</real>
  <key>particleLifespanVariance</key><real>0.05</real>
  <key>startParticleSize</key><real>16</real>
  <key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>
)";

class ParticleSystemTest : public RenderSceneTest {
 protected:
  void SetUp() override {
    // Comes first: it makes services_, whose folder the lines below write into.
    RenderSceneTest::SetUp();
    // An ofstream makes no folders, so this one has to exist before the plist is written.
    std::filesystem::create_directories(services_->tempDir() + "fx");
    writePicture("fx/spark.png", 8, 8, 0xFFFFFFFF);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before a test reads it.
    std::ofstream(services_->tempDir() + "fx/burst.plist") << kBurst;
  }

  // Adds the burst to the scene and gives its particle count after each of `frames` frames.
  std::vector<int> run(ParticleSystem* burst, int frames) {
    // The burst must have no parent here. It is left in the scene afterwards, so a later run in
    // the same test steps it as well.
    scene_->addChild(burst);
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      director_->step(1.0f / 60);
      counts.push_back(burst->getParticleCount());
    }
    return counts;
  }
};

TEST_F(ParticleSystemTest, FiniteBurstEndsAndRemovesItself) {
  // Held, because the burst leaves the scene by itself and is still asked for its parent and state
  // afterwards.
  RefPtr<ParticleSystem> burst = ParticleSystem::create("fx/burst.plist");
  ASSERT_TRUE(burst && burst->isValid());
  EXPECT_FALSE(burst->getTexture()->isPlaceholder());  // the texture beside the plist
  EXPECT_EQ(burst->getBlendFunc(), BlendFunc::ADDITIVE);
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(384, 512);
  scene_->addChild(burst.get());
  int most = 0;
  bool stoppedEmitting = false;
  // Ends when the burst has left its parent; 60 frames, a full second, is the limit should it
  // never leave.
  for (int frame = 0; frame < 60 && burst->getParent(); ++frame) {
    director_->step(1.0f / 60);
    most = std::max(most, burst->getParticleCount());
    if (!burst->isActive()) stoppedEmitting = true;
    // Thirteen steps have run by now, about 0.217 s.
    if (frame == 12) {
      EXPECT_FALSE(burst->isActive());  // 0.1 s of emission is over
    }
  }
  EXPECT_GT(most, 5);
  EXPECT_TRUE(stoppedEmitting);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);  // gone within 0.1 + 0.35 s
}

TEST_F(ParticleSystemTest, ParticlesMoveFreelyOnceEmitted) {
  ParticleSystem* system = ParticleSystem::create("fx/burst.plist");
  system->setPosition(200, 200);
  scene_->addChild(system);
  for (int i = 0; i < 4; ++i) director_->step(1.0f / 60);
  RecordingRenderer recorder;
  recorder.beginFrame({768, 1024});
  system->visit(recorder, AffineTransform::IDENTITY);
  ASSERT_FALSE(recorder.quads.empty());
  // Centres are copied out because the next beginFrame empties the record.
  std::vector<Vec2> before;
  for (auto& d : recorder.quads) before.push_back(centre(d.quad));
  // Moving the system moves where new particles start, not the ones already flying.
  system->setPosition(600, 800);
  // No step runs between the two visits, so any shift in a centre could come only from the new
  // position.
  recorder.beginFrame({768, 1024});
  system->visit(recorder, AffineTransform::IDENTITY);
  ASSERT_EQ(recorder.quads.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(centre(recorder.quads[i].quad).fuzzyEquals(before[i], 0.01f));
    // Four steps are about 0.067 s, so at 120 units a second a particle is some 8 units from its
    // start, well under 60.
    EXPECT_LT(before[i].distance({200, 200}), 60);
  }
}

TEST_F(ParticleSystemTest, RunsRepeatExactlyAndLeaveTheGameRandomAlone) {
  auto run = [this] {
    ParticleSystem* system = ParticleSystem::create("fx/burst.plist");
    scene_->addChild(system);
    for (int i = 0; i < 5; ++i) director_->step(1.0f / 60);
    std::vector<Vec2> positions;
    // Read before the system is removed, since the scene may hold the last reference to it.
    for (const Particle& p : system->getEmitter().getParticles()) positions.push_back(p.position);
    system->removeFromParent();
    return positions;
  };
  std::vector<Vec2> first = run();
  EXPECT_FALSE(first.empty());
  // Compares count, order and exact coordinates, so the second system must start its variations
  // over, not carry on from the first.
  EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, MissingOrMalformedDescriptionGivesAnEmptySystem) {
  std::ofstream(services_->tempDir() + "fx/bad.plist")
      << "<plist><dict><key>maxParticles</key><string>many</string>"
         "<key>particleLifespan</key><real>1</real></dict></plist>";
  for (const char* name : {"fx/none.plist", "fx/bad.plist"}) {
    // Cleared for each name, so the single error expected below belongs to this description alone.
    log_.clear();
    ParticleSystem* system = ParticleSystem::create(name);
    ASSERT_TRUE(system) << name;
    EXPECT_FALSE(system->isValid()) << name;
    EXPECT_FALSE(system->isActive()) << name;
    EXPECT_EQ(log_.errors().size(), 1u) << name;
    scene_->addChild(system);
    director_->step(1.0f / 60);
    EXPECT_EQ(system->getParticleCount(), 0) << name;
  }
}

TEST_F(ParticleSystemTest, ADescriptionIsReadOncePerRun) {
  ParticleSystem* first = ParticleSystem::create("fx/burst.plist");
  ASSERT_TRUE(first->isValid());
  // Gone from the folder: a later burst still takes the values read the first time.
  std::filesystem::remove(services_->tempDir() + "fx/burst.plist");
  ParticleSystem* second = ParticleSystem::create("fx/burst.plist");
  ASSERT_TRUE(second->isValid());
  EXPECT_EQ(second->getBlendFunc().dst, first->getBlendFunc().dst);
  scene_->addChild(second);
  director_->step(1.0f / 60);
  EXPECT_GT(second->getParticleCount(), 0);
  // A missing one is reported once, not at every try.
  log_.clear();
  ParticleSystem::create("fx/none.plist");
  ParticleSystem::create("fx/none.plist");
  EXPECT_EQ(log_.errors().size(), 1u);
}

TEST_F(ParticleSystemTest, AFinishedBurstStartsAgainAsANewOne) {
  ParticleBursts bursts("fx/burst.plist");
  ParticleSystem* first = bursts.take();
  // 40 frames are about 0.67 s, past the 0.45 s the burst can last, so it is finished when the
  // pool is asked again.
  const std::vector<int> fresh = run(first, 40);
  ASSERT_TRUE(first->getEmitter().isFinished()) << "a 0.1 s burst of 0.35 s particles";
  ParticleSystem* again = bursts.take();
  EXPECT_EQ(again, first) << "finished: taken back";
  // The pool has to detach it, as run() adds it to the scene once more.
  EXPECT_EQ(again->getParent(), nullptr);
  EXPECT_EQ(run(again, 40), fresh) << "the same particles as a new burst";
  scene_->addChild(bursts.take());  // the first one runs again: the next take is a new one
  EXPECT_NE(bursts.take(), first);
  EXPECT_EQ(bursts.size(), 2u);
}

TEST_F(ParticleSystemTest, AFilledPoolHandsOutItsBurstsAsNewOnes) {
  ParticleBursts fresh("fx/burst.plist");
  const std::vector<int> asNew = run(fresh.take(), 20);
  ParticleBursts bursts("fx/burst.plist");
  bursts.fill(2);
  ASSERT_EQ(bursts.size(), 2u);
  ParticleSystem* first = bursts.take();
  scene_->addChild(first);
  // The first burst is in the scene but has not been stepped yet; that already has to count as in
  // use.
  ParticleSystem* second = bursts.take();
  EXPECT_NE(second, first) << "the first one runs: the second kept one";
  EXPECT_EQ(run(second, 20), asNew) << "a kept one starts as a new one";
  EXPECT_EQ(bursts.size(), 2u) << "nothing made beyond the fill";
  // A description that cannot be read is kept once, with its one error line.
  log_.clear();
  ParticleBursts missing("fx/none-filled.plist");
  missing.fill(3);
  EXPECT_EQ(missing.size(), 1u);
  EXPECT_EQ(log_.errors().size(), 1u);
}

}  // namespace
}  // namespace stagekit::test
