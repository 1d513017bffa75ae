// One pass over every engine call the screens and mini-games are built from, in the forms they
// use: it keeps those forms compiling, shows that each runs over the real asset pack without an
// error line, and checks each group's effect (the rules themselves have their own tests).
#include <gtest/gtest.h>

#include <string>

#include "RenderSceneFixture.h"
#include "stagekit/stagekit.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Counts its callbacks by kind, so the test can tell after a number of frames which timer fired
// and how often, and keeps the last y tilt it was given.
class UsageLayer : public Layer {
 public:
  SK_CREATE_FUNC(UsageLayer)
  void tick(float) { ++ticks; }
  void once(float) { ++onces; }
  void update(float) override { ++updates; }
  void onAcceleration(Acceleration* a, Event*) override { lastTiltY = a->y; }
  int ticks = 0, onces = 0, updates = 0;
  double lastTiltY = 0;
};

// Everything hangs on one layer, and no frame runs until the timers are set up, so actions, timers
// and particles all start from the same moment. The error log is checked once, at the very end: an
// error line from any group fails the test there.
TEST_F(RenderSceneTest, EveryFacilityTheScreensNameRunsOverThePack) {
  services_->files().addSearchPath(SK_RESOURCES_DIR);
  Director& d = *director_;
  const Size win = d.getWinSize();
  EXPECT_EQ(win, Size(768, 1024));
  UsageLayer* layer = UsageLayer::create();
  scene_->addChild(layer);

  // Sprites, through the cache and the texture source.
  Sprite* s = Sprite::create("Arroow.png");
  s->setTexture(TextureCache::getInstance()->addImage("Baloon_bg.png"));
  // The last setTexture wins, so the picture name checked below is this one and not the cached
  // texture's.
  s->setTexture("Arroow.png");
  s->setTextureRect(Rect(0, 0, 10, 10));
  s->setFlippedX(true);
  s->setFlippedY(true);
  // This blend keeps the target times (1 - source alpha) and adds nothing of the sprite's own
  // colour. At the opacity of 100 set below, a solid pixel leaves about 61% of what lies under it.
  s->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
  s->setColor(Color3B{255, 0, 0});
  s->setOpacity(100);
  s->setAnchorPoint(Vec2(0.4f, 0.8f));
  s->setRotation(-30);
  s->setScale(0.5f, 0.7f);
  layer->addChild(s, -21, 7);
  EXPECT_EQ(s->getPictureName(), "Arroow.png");
  EXPECT_EQ(s->getContentSize(), Size(10, 10));  // the texture rect's size
  EXPECT_EQ(layer->getChildByTag(7), s);
  EXPECT_EQ(s->getLocalZOrder(), -21);
  Sprite* shared = Sprite::createWithTexture(s->getTexture());
  layer->addChild(shared);
  SpriteBatchNode* batch = SpriteBatchNode::create("Baloon_bg.png", 200);
  batch->addChild(Sprite::createWithTexture(batch->getTexture()));
  layer->addChild(batch);

  // Layers, menus, labels.
  LayerColor* rig = LayerColor::create(Color4B{0, 0, 0, 0}, win.width, win.height);
  // The fill has alpha 0, so it covers the window without showing. It is visited by hand later as
  // the first drawing into the canvas.
  layer->addChild(rig, 20);
  Layer* overlay = Layer::create();
  overlay->setTouchEnabled(true);
  EXPECT_TRUE(overlay->isTouchEnabled());
  overlay->setTouchEnabled(false);
  EXPECT_FALSE(overlay->isTouchEnabled());
  layer->addChild(overlay, 50);
  MenuItemImage* button =
      MenuItemImage::create("Arroow.png", "Arroow.png", [](Ref* sender) { (void)sender; });
  button->setTag(2222);
  // The item list is variadic and has to end with nullptr, as do the Sequence and Spawn lists
  // below.
  Menu* menu = Menu::create(button, nullptr);
  menu->setPosition(Vec2(384, 512));
  menu->setEnabled(false);
  overlay->addChild(menu);
  Label* ttf = Label::createWithTTF("Score", "Cars", 40);
  ttf->setColor(Color3B{255, 0, 0});
  ttf->setString("High Score");
  Label* system = Label::createWithSystemFont("+10", "Brady Bunch Remastered", 100, Size::ZERO,
                                              TextHAlignment::CENTER, TextVAlignment::TOP);
  Label* bitmap = Label::createWithBMFont("MyFont.fnt", "60", TextHAlignment::LEFT, 20);
  bitmap->setString("59");
  layer->addChild(ttf);
  layer->addChild(system);
  layer->addChild(bitmap);
  EXPECT_EQ(ttf->getString(), "High Score");
  EXPECT_EQ(bitmap->getString(), "59");
  // One label of each kind: TTF, system font and bitmap font. A font that gave no glyphs would
  // show up as a zero size.
  for (Label* label : {ttf, system, bitmap}) {
    EXPECT_GT(label->getContentSize().width, 0) << label->getString();
    EXPECT_GT(label->getContentSize().height, 0) << label->getString();
  }

  // Progress bar and its actions.
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("Arroow.png"));
  bar->setType(ProgressTimer::Type::BAR);
  bar->setMidpoint(Vec2(1, 0));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(0);
  layer->addChild(bar, 100);
  bar->runAction(ProgressTo::create(0.5f, 100));
  // Both actions run at once on the same percentage. After a third of their 0.5 s the first gives
  // 33.3 and this one 100 - 92 / 3 = 69.3; the later value is what the check after the frames
  // expects, so the order of these two lines matters.
  bar->runAction(ProgressFromTo::create(0.5f, 100, 8));

  // Particles, placed and scaled at run time.
  ParticleSystemQuad* burst = ParticleSystemQuad::create("Explosion.plist");
  EXPECT_TRUE(burst->isValid());
  burst->setPosition(384, 512);
  burst->setScale(1, 1);
  burst->setAutoRemoveOnFinish(true);
  layer->addChild(burst, 4);
  burst->setLocalZOrder(10);
  // Stop and restart follow each other with no frame between, while the system is set to remove
  // itself on finishing.
  burst->stopSystem();
  burst->resetSystem();

  // Actions and easings, by the forms the screens use.
  Animation* frames = Animation::createWithFileNames({"Arroow.png", "Baloon_bg.png"}, 0.1f);
  // From here many actions run on the same sprite at once, several of them on the same property.
  // The values they end at are not checked, only that they run and log no error.
  s->runAction(RepeatForever::create(Animate::create(frames)));
  s->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(1, 0.9f), ScaleTo::create(1, 1.5f), CallFunc::create([] {}), nullptr)));
  s->runAction(
      Spawn::create(RotateBy::create(0.3f, 180), ScaleTo::create(0.3f, 1, 0.05f), nullptr));
  // The spawn starts after the 0.1 s delay and its two parts run side by side for 0.2 s, so the
  // whole sequence takes 0.3 s.
  s->runAction(Sequence::create(DelayTime::create(0.1f),
                                Spawn::create(EaseBackOut::create(ScaleTo::create(0.2f, 1)),
                                              JumpBy::create(0.2f, Vec2::ZERO, 10, 3), nullptr),
                                nullptr));
  s->runAction(EaseBackInOut::create(ScaleTo::create(1, 0)));
  s->runAction(EaseBounceInOut::create(MoveTo::create(1, Vec2(10, 10))));
  s->runAction(EaseElasticOut::create(MoveTo::create(1, Vec2::ZERO), 0.5f));
  s->runAction(EaseElasticIn::create(MoveTo::create(1, Vec2(0, 1024)), 0.8f));
  s->runAction(EaseSineInOut::create(RotateTo::create(0.22f, 5)));
  s->runAction(EaseIn::create(MoveBy::create(1, Vec2(0, 10)), 2));
  s->runAction(EaseOut::create(MoveBy::create(1, Vec2(0, -10)), 2));
  s->runAction(JumpTo::create(5, Vec2::ZERO, 10, 2));
  // One round takes 0.3 s and two take 0.6 s, so this is still running when the ten frames below
  // are over.
  s->runAction(Repeat::create(Sequence::create(FadeOut::create(0.1f), FadeIn::create(0.1f),
                                               FadeTo::create(0.1f, 50), nullptr),
                              2));
  s->runAction(TintTo::create(0.1f, 255, 255, 255));
  s->runAction(Blink::create(0.5f, 2));
  s->runAction(ScaleBy::create(0.1f, 1.1f));
  s->runAction(Sequence::create(Hide::create(), Show::create(), Place::create(Vec2(5, 5)),
                                CallFuncN::create([](Node* n) { (void)n; }), nullptr));
  RefPtr<Sprite> doomed = Sprite::create("Arroow.png");  // kept to look at once removed
  layer->addChild(doomed.get());
  // The removal is due at 0.05 s, well within the ten frames, after which the sprite must have no
  // parent.
  doomed->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(), nullptr));
  // No frame has run yet, so none of the 17 actions given to the sprite has had time to end.
  EXPECT_GT(s->getNumberOfRunningActions(), 10u);

  // Timers, pause and the accelerometer.
  layer->schedule(SK_SCHEDULE_SELECTOR(UsageLayer::tick), 0.1f);
  // The same selector again does not start a second timer. The 0.5 s delay does not take hold
  // either, or tick would still be at 0 after the frames; with the period now 1 s, a second call
  // does not fall within them.
  layer->schedule(SK_SCHEDULE_SELECTOR(UsageLayer::tick), 1.0f, 3, 0.5f);
  layer->scheduleOnce(SK_SCHEDULE_SELECTOR(UsageLayer::once), 0.05f);
  layer->scheduleUpdate();
  layer->setAccelerometerEnabled(true);
  // The reading is only queued here and reaches the layer during the frames below, so the
  // accelerometer is enabled first.
  d.queueAcceleration(0, 0.25, 0, 0);
  // Ten frames move the clock by about a sixth of a second. That is enough for the 0.05 s and 0.1
  // s timers and the removal, and a third of the bar's 0.5 s. Another frame count would upset the
  // bar check, and a much larger one the tick count.
  for (int i = 0; i < 10; ++i) frame();
  // The second schedule of tick only changed its period: the first call came at 0.1 s.
  EXPECT_EQ(layer->ticks, 1);
  EXPECT_EQ(layer->onces, 1);
  // Both bar actions ran a third of their time; the one added last set the bar last.
  EXPECT_NEAR(bar->getPercentage(), 100 - 92 / 3.0f, 0.5f);
  EXPECT_GT(layer->updates, 0);
  EXPECT_DOUBLE_EQ(layer->lastTiltY, 0.25);
  EXPECT_EQ(doomed->getParent(), nullptr);
  layer->pause();
  // The count is taken after the pause and before the frame, so one more update call would show.
  const int updatesWhenPaused = layer->updates;
  frame();
  EXPECT_EQ(layer->updates, updatesWhenPaused);
  layer->resume();
  d.getScheduler()->pauseTarget(layer);
  d.getScheduler()->resumeTarget(layer);
  layer->unschedule(SK_SCHEDULE_SELECTOR(UsageLayer::tick));
  layer->unscheduleUpdate();
  layer->unscheduleAllCallbacks();
  // Ends the endless actions too, before the sprite is drawn into the canvas by hand.
  s->stopAllActions();

  // Canvases: clear, begin, visit, colour mask, end, read back, save.
  RenderTexture* canvas =
      RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
  canvas->setPosition(win.width / 2, win.height / 2);
  canvas->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
  layer->addChild(canvas, 23);
  canvas->clear(0, 0, 0, 1);
  canvas->begin();
  rig->visit();
  canvas->end();
  // The second pass starts from a transparent canvas, so what the first pass drew is gone.
  canvas->beginWithClear(0, 0, 0, 0);
  d.getRenderer()->setColorMask(true, true, true, true);
  s->visit();
  canvas->end();
  // These passes were drawn outside frame(), so pending drawing is flushed before the canvas is
  // read back.
  d.getRenderer()->flush();
  EXPECT_EQ(canvas->newImage()->getWidth(), 768);
  EXPECT_TRUE(canvas->saveToFile("Image_Save.png"));
  // Both saves use the same name, so the file check below cannot tell them apart; their own return
  // values do.
  EXPECT_TRUE(captureSceneToFile("Image_Save.png", {menu}));
  FileUtils* files = FileUtils::getInstance();
  EXPECT_TRUE(files->isFileExist(files->getWritablePath() + "Image_Save.png"));
  EXPECT_FALSE(files->fullPathForFilename("Level2PhysicsData.plist").empty());
  EXPECT_FALSE(files->getValueMapFromFile("Level2PhysicsData.plist").empty());
  EXPECT_EQ(pointFromString("{64,-32}"), Vec2(64, -32));
  // Sprites on the layer still use textures at this point. The frames that follow must draw
  // without an error line although the cache has been emptied.
  TextureCache::getInstance()->removeAllTextures();

  // Touch input in the screens' forms.
  int began = 0;
  auto* touches = EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(false);
  touches->onTouchBegan = [&](Touch* touch, Event*) {
    // A touch goes from view to GL coordinates and then into the layer's space. The touch at (100,
    // 100) lands at a positive x there, which adds 1 to began.
    Vec2 p = layer->convertToNodeSpace(d.convertToGL(touch->getLocationInView()));
    began += p.x > 0;
    return true;
  };
  touches->onTouchMoved = [](Touch*, Event*) {};
  touches->onTouchEnded = [](Touch*, Event*) {};
  d.getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [](EventKeyboard::KeyCode code, Event*) { (void)code; };
  keys->setEnabled(false);
  d.getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
  // Began and ended are queued together and a single frame has to deliver them, with began counted
  // once.
  d.queueTouchBegan(0, Vec2(100, 100));
  d.queueTouchEnded(0, Vec2(100, 100));
  frame();
  EXPECT_EQ(began, 1);

  // Sound, store, random.
  AudioEngine* audio = AudioEngine::getInstance();
  // The effect loops, so it cannot run out by itself before the first check; only stopEffect ends
  // it.
  unsigned loop = audio->playEffect("x_ray_seraching.mp3", true, 1.0f, 0.0f, 1.0f);
  EXPECT_TRUE(audio->isEffectPlaying(loop));
  audio->stopEffect(loop);
  EXPECT_FALSE(audio->isEffectPlaying(loop));
  EXPECT_EQ(services_->audio().playCount("x_ray_seraching.mp3"), 1);
  audio->stopAllEffects();
  audio->setEffectsVolume(0);
  audio->setBackgroundMusicVolume(0);
  audio->pauseBackgroundMusic();
  audio->resumeBackgroundMusic();
  EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  UserDefault* store = UserDefault::getInstance();
  store->setIntegerForKey("RemainingMiniGameToPlay_1", 1);
  store->setBoolForKey("FallDownHelp", true);
  store->flush();
  EXPECT_EQ(store->getIntegerForKey("RemainingMiniGameToPlay_1"), 1);
  EXPECT_TRUE(store->getBoolForKey("FallDownHelp"));
  (void)(random32() % 6);

  // Scenes: push a game, pop back, replace through a fade, pause and resume the clock.
  Scene* game = Scene::create();
  d.pushScene(game);
  // The scene change is checked after a frame has run, here and for the pop below.
  frame();
  EXPECT_EQ(d.getRunningScene(), game);
  d.popScene();
  frame();
  EXPECT_EQ(d.getRunningScene(), scene_.get());
  d.pause();
  EXPECT_TRUE(d.isPaused());
  d.resume();
  EXPECT_FALSE(d.isPaused());
  d.replaceScene(TransitionFade::create(0.5f, Scene::create()));
  // 40 frames are about 0.67 s, longer than the 0.5 s fade, so the transition has time to finish.
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_NE(d.getRunningScene(), scene_.get());
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

}  // namespace
