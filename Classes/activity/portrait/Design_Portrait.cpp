/*
 * Assembles the portrait painting screen and connects its input. init() works in a fixed order:
 * scale, picture, frame, bottom buttons, canvases and brushes, panels, and then the starting
 * colour and brush size, which need the nodes built before them. The frame reaches back into the
 * screen through the capture list and the hooks set in init(). Touches and the back key are passed
 * on to the screen's handlers and the frame.
 */
#include "activity/portrait/Design_Portrait.h"

#include "activity/frame/ScreenCapture.h"
#include "core/demoClass.h"
#include "menus/shared/ScreenInput.h"
#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace {
constexpr const char* kTag = "Design_Portrait";
// Leaves each canvas pixel at its old value times one minus the brush's alpha. An opaque brush
// pixel clears it, and one with alpha 0.25 keeps 75 percent, so the picture below shows through
// again.
constexpr BlendFunc kErase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
}  // namespace

Scene* Design_Portrait::scene() {
  return sceneWith<Design_Portrait>();
}

// Defaulted here and not in the header, which only forward-declares the sprite and canvas types
// that the RefPtr members hold.
Design_Portrait::Design_Portrait() = default;
Design_Portrait::~Design_Portrait() = default;

bool Design_Portrait::init() {
  if (!Layer::init()) return false;
  demoClass::ShowFullScreenAd();
  window = Director::getInstance()->getWinSize();
  // Every builder below positions and scales its nodes with `f_`, so it is set before the first of
  // them runs.
  f_ = ScreenScale::forWindow(window);
  screenScaleX = f_.sx;
  screenScaleY = f_.sy;

  buildBackground();
  // The picture saved is the painted monkey: the frame, the bottom buttons and the panels (open
  // or sliding, with the size knob) stay out of it.
  frame.capture.captureHideList = [this] {
    // The members are read when a capture asks for them, not now: the bottom buttons, the panels
    // and the knob are still null at this point.
    return std::vector<Node*>{frame.settingsButton,
                              frame.homeButton,
                              frame.soundButton,
                              frame.shareButton,
                              frame.chainNextButton,
                              frame.chainPrevButton,
                              frame.miniGameButton,
                              paintItem,
                              stickerItem,
                              eraserItem,
                              paintPanel,
                              stickerPanel,
                              sliderKnob};
  };
  // The drop-down's home, sound and share stand over the panels' close buttons, pens and
  // grids, and a tap goes to the topmost menu: so while the drop-down is open no panel is out
  // (both are parked by the time home, sound and share take taps).
  frame.hooks.dropDownOpened = [this] { sendPanelsUp(); };
  frame.hooks.closePanelOnBack = [this] { return sendPanelsUp(); };
  frame.build();
  frame.buildMiniGameButton();
  // A first refresh by hand, so the badge is up to date before the first scheduled call.
  miniGameCounter();
  schedule([this](float) { miniGameCounter(); }, "miniGameCounter");

  buildBottomMenu();
  buildCanvases();
  paintPanel = Layer::create();
  addChild(paintPanel, L::kPanelZ);
  Create_PaintView();
  stickerPanel = Layer::create();
  // Both panels share one z, so this one, added later, stands above the paint panel.
  addChild(stickerPanel, L::kPanelZ);
  Create_StickerView();
  // Marks the colour on all four grids, so it has to wait until the paint panel is built.
  Button_Animation(L::kStartColour);

  // Only x is set; the knob keeps the height it was given when it was built.
  sliderKnob->setPositionX(L::kSliderKnobStartX * f_.sx);
  // Replaces the per-axis scale from buildCanvases() with a uniform one for the starting brush
  // size.
  mainBrush->setScale(f_.s * L::kStartBrushScale);

  frame.listenForBackKey();
  listenForTouches();
  return true;
}

void Design_Portrait::buildBackground() {
  const Vec2 centre{window.width / 2, window.height / 2};
  backgroundPicture = ScreenCapture::loadPicture();
  if (!backgroundPicture) {
    backgroundPicture = Sprite::create(L::kDefaultPicture);
    // Only the default picture is fitted to the window: a capture was drawn at window size and is
    // used unscaled.
    backgroundPicture->setScale(f_.sx, f_.sy);
  }
  backgroundPicture->setPosition(centre);
  addChild(backgroundPicture, L::kPictureZ);
}

void Design_Portrait::buildBottomMenu() {
  auto button = [this](const char* picture, int tag) {
    MenuItemImage* item =
        MenuItemImage::create(picture, picture, [this](Ref* r) { ParentViewMenu_Method(r); });
    // All three buttons share one callback, and the tag tells them apart.
    item->setTag(tag);
    item->setScale(f_.s);
    return item;
  };
  paintItem = button(L::kPaintPicture, L::kPaintTag);
  stickerItem = button(L::kStickerPicture, L::kStickerTag);
  eraserItem = button(L::kEraserPicture, L::kEraserTag);
  bottomMenu = Menu::create(paintItem, stickerItem, eraserItem, nullptr);
  bottomMenu->alignItemsHorizontallyWithPadding(L::kBottomMenuSpacing * f_.sx);
  bottomMenu->setPosition(f_.point(L::kBottomMenuAt.x, L::kBottomMenuAt.y));
  addChild(bottomMenu, L::kBottomMenuZ);
}

void Design_Portrait::buildCanvases() {
  const Vec2 centre{window.width / 2, window.height / 2};
  const int w = static_cast<int>(window.width), h = static_cast<int>(window.height);
  lowerCanvas = RenderTexture::create(w, h);
  lowerCanvas->setPosition(centre);
  // The picture and both canvases have the same z, so the order of adding stacks them: picture,
  // lower canvas, upper canvas. Adding them in another order would put the halo over the strokes
  // or the picture over the paint.
  addChild(lowerCanvas.get(), L::kPictureZ);
  upperCanvas = RenderTexture::create(w, h);
  upperCanvas->setPosition(centre);
  addChild(upperCanvas.get(), L::kPictureZ);

  // The brushes hang in no scene: they are drawn only into the canvases.
  outlineBrush = Sprite::create(L::kHaloBrushPicture);
  // The extra is added to each axis, not multiplied, so the halo brush grows by the same amount of
  // scale at any window size.
  outlineBrush->setScale(f_.sx + L::kHaloExtraScale, f_.sy + L::kHaloExtraScale);
  outlineBrush->setOpacity(L::kHaloOpacity);
  mainBrush = Sprite::create(L::kPencilBrush);
  mainBrush->setScale(f_.sx, f_.sy);
  eraserBrush = Sprite::create(L::kPencilBrush);
  eraserBrush->setScale(f_.sx, f_.sy);
  eraserBrush->setBlendFunc(kErase);
  for (Sprite* brush : {outlineBrush.get(), mainBrush.get(), eraserBrush.get()}) {
    // Until a touch moves them the brushes wait at this point. White is the neutral tint and
    // leaves the brush picture's own colours as they are.
    brush->setPosition(L::kBrushWaiting);
    brush->setColor(Color3B::WHITE);
  }
}

void Design_Portrait::listenForTouches() {
  auto* listener = EventListenerTouchOneByOne::create();
  // Touches are not swallowed, so listeners further down still receive them.
  listener->setSwallowTouches(false);
  listener->setOneTouchAtATime(true);
  // The returned value decides whether the move, end and cancel calls for this touch follow.
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchesCancelled(t, e); };
  // Tied to this layer, the listener is ordered by the scene graph, so nodes drawn in front, such
  // as the menus, are offered a touch first.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Design_Portrait::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  frame.onKeyReleased(keyCode);
}

void Design_Portrait::miniGameCounter() {
  frame.miniGameBadge.refresh();
}
