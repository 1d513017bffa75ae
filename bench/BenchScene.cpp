/*
 * Sets up a hidden 768 x 1024 engine and fills it with a scene whose pictures are generated in
 * memory as single-colour pixel blocks. openWorld() has to succeed first, because buildScene()
 * registers its textures in the cache made there, fetches most of them back by key for the nodes,
 * and hands the finished scene to the director last. From then on the caller drives the frames by
 * stepping the director.
 */
#include "BenchScene.h"

#include <vector>

#include "stagekit/FileUtils.h"
#include "stagekit/Label.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

namespace bench {

using namespace stagekit;

namespace {

// Fills the pixels with the colour already multiplied by its alpha, rounding down: bg2's (40, 200,
// 80) at alpha 90 is stored as (14, 70, 28, 90). The size is widened before multiplying, so the
// byte count is not computed in int.
GLTexture* solidTexture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a) {
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(r * a / 255), px[i + 1] = static_cast<uint8_t>(g * a / 255);
    px[i + 2] = static_cast<uint8_t>(b * a / 255), px[i + 3] = a;
  }
  RefPtr<Image> image = Image::createWithPixels(w, h, std::move(px), true);
  return GLTexture::createWithImage(name, image.get());
}

// Moves a sprite around a small circle every frame, like the game's pulsing and bobbing nodes.
class Bobber : public Sprite {
 public:
  static Bobber* create(Texture* texture, Vec2 home, float phase) {
    auto* b = createAutoreleased<Bobber>();
    b->setTexture(texture);
    b->home_ = home;
    b->phase_ = phase;
    b->setPosition(home);
    return b;
  }
  void onEnter() override {
    Sprite::onEnter();
    scheduleUpdate();
  }
  // The position is recomputed from home_ each time, so rounding never makes the sprite drift
  // away. The phase is in radians and grows by 3 a second, so one circle of radius 6 takes about
  // 2.1 s.
  void update(float dt) override {
    phase_ += dt * 3;
    setPosition(home_ + Vec2(std::cos(phase_), std::sin(phase_)) * 6);
    setRotation(phase_ * 20);
  }

 private:
  Vec2 home_;
  float phase_ = 0;
};

}  // namespace

// The renderer takes its size from the surface, so the surface comes first. The director is handed
// plain pointers to the renderer and the cache; BenchWorld's member order destroys the director
// before them and the surface last.
std::unique_ptr<BenchWorld> openWorld() {
  auto world = std::make_unique<BenchWorld>();
  // The asset pack holds the font table the labels look their family up in.
  FileUtils::getInstance()->setSearchPaths({SK_RESOURCES_DIR});
  world->surface = GLSurface::create(768, 1024, "bench", GLSurface::HIDDEN);
  if (!world->surface) return nullptr;
  world->renderer = std::make_unique<GLRenderer>(world->surface->getDrawableWidth(),
                                                 world->surface->getDrawableHeight());
  world->cache = std::make_unique<TextureCache>();
  world->director = std::make_unique<Director>();
  world->director->setFrameSize(768, 1024);
  world->director->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
  world->director->setRenderer(world->renderer.get());
  world->director->setTextureSource(world->cache.get());
  return world;
}

void buildScene(BenchWorld& world) {
  TextureCache& cache = *world.cache;
  cache.addTexture("bg0", solidTexture("bg0", 768, 1024, 90, 160, 220, 255));
  cache.addTexture("bg1", solidTexture("bg1", 768, 1024, 255, 255, 255, 60));
  cache.addTexture("bg2", solidTexture("bg2", 768, 1024, 40, 200, 80, 90));
  cache.addTexture("bg3", solidTexture("bg3", 768, 1024, 0, 0, 0, 40));
  cache.addTexture("a", solidTexture("a", 48, 48, 250, 120, 40, 255));
  cache.addTexture("b", solidTexture("b", 64, 32, 200, 40, 200, 200));
  cache.addTexture("c", solidTexture("c", 24, 24, 255, 255, 0, 255));

  Scene* scene = Scene::create();
  world.scene = scene;
  for (int i = 0; i < 4; ++i) {
    Sprite* layer = Sprite::create("bg" + std::to_string(i));
    layer->setPosition(384, 512);
    scene->addChild(layer, i);
  }
  const char* names[] = {"a", "b", "c"};
  for (int i = 0; i < 300; ++i) {
    // Grouped by picture, as screens add their like nodes together: a few batches per frame.
    Texture* texture = cache.getTextureForKey(names[i / 100]);
    // Scatters the sprites repeatably, without random numbers: i = 20 gives 740 % 700 = 40 and
    // 1060 % 900 = 160, so home is (80, 220).
    Vec2 home(40.0f + static_cast<float>((i * 37) % 700),
              60.0f + static_cast<float>((i * 53) % 900));
    scene->addChild(Bobber::create(texture, home, static_cast<float>(i)), 10);
  }
  for (int i = 0; i < 4; ++i) {
    Label* label = Label::createWithTTF("Coins " + std::to_string(i * 111), "Babycakes", 30);
    label->setPosition(120.0f + 170.0f * static_cast<float>(i), 980);
    label->setColor({255, 0, 0});
    scene->addChild(label, 20);
  }
  ParticleConfig fx;
  fx.maxParticles = 200;
  fx.duration = -1;
  fx.lifespan = 1.0f;
  fx.angle = 90;
  fx.angleVariance = 60;
  fx.speed = 150;
  fx.speedVariance = 40;
  fx.gravity = {0, -100};
  fx.startSize = 20;
  fx.finishSize = 4;
  fx.finishColor = {1, 1, 0, 0};
  ParticleSystem* particles = ParticleSystem::createWithConfig(fx, cache.getTextureForKey("c"));
  particles->setPosition(384, 300);
  scene->addChild(particles, 30);
  world.director->runWithScene(scene);
}

}  // namespace bench
