#include "RigTestBed.h"

#include "stagekit/AudioEngine.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace rigtest {

RefPtr<Texture> SizedPictures::getTexture(const std::string& name) {
  auto found = sizes_.find(name);
  return Texture::createEmpty(name, found != sizes_.end() ? found->second : Size{100, 100});
}

RigOwnerLayer* RigOwnerLayer::create(RigOwner kind) {
  return createAutoreleased<RigOwnerLayer>(kind);
}

bool RigOwnerLayer::init(RigOwner kind) {
  if (!Layer::init()) return false;
  monkey_.emplace(this, kind);
  monkey_->Character_Create();
  monkey_->Character_Position();
  return true;
}

RigTest::RigTest() : director_(std::make_unique<Director>()) {
  director_->setTextureSource(&pictures_);
  Random::setInstance(&random_);
  AudioEngine::setInstance(&audio_);
}

RigTest::~RigTest() {
  director_.reset();
  AudioEngine::setInstance(nullptr);
  Random::setInstance(nullptr);
}

CharacterRig& RigTest::build(RigOwner kind, Size window) {
  director_->setDesignResolutionSize(window.width, window.height, ResolutionPolicy::EXACT_FIT);
  Scene* scene = Scene::create();
  owner_ = RigOwnerLayer::create(kind);
  scene->addChild(owner_);
  director_->runWithScene(scene);
  frames_ = 0;
  return owner_->monkey();
}

void RigTest::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    director_->step(kDt);
    ++frames_;
  }
}

void RigTest::advance(float seconds) {
  advanceFrames(static_cast<int>(seconds * 60.0f + 0.5f));
}

std::string picture(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

}  // namespace rigtest
