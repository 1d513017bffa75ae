// The portrait screen: the captured monkey (or the default picture) with two window-sized
// canvases above it, painted with five pens in the 24 colours of the palette, an eraser and 24
// stamp stickers; and the activity frame, whose Next saves the painted picture and opens the
// finished picture.
//
// Painting. Every mark goes into a canvas, never onto the picture: the two-colour pen's halo
// into `lowerCanvas`, every other stroke and stamp into `upperCanvas`; the eraser clears
// both. A stroke is a row of dabs one point apart from the previous touch location to the
// current one (a move that does not move makes one dab where the finger is). The brushes are
// owned by the screen and hang in no scene, so they are only ever drawn into a canvas.
//
// Panels. The bottom buttons Paint, Sticker and Eraser; Paint and Sticker slide their panel in
// from above while both panels are parked. The paint panel holds the pens, the colour grid of
// the shown pen and the brush-size slider; choosing a colour closes it. The sticker panel holds
// the 24 thumbnails; choosing one closes it and the next touch stamps it. A panel and the
// frame's drop-down are never out together (the drop-down's buttons stand over the panels'):
// opening a panel closes the drop-down, opening the drop-down sends the panels back up. The
// back key sends a panel that is out back up too, and stays on the screen with the painting.
//
// Touches: one finger at a time; a touch that a menu takes for a button does not paint. A
// cancelled touch ends like a lifted one: the brushes are parked and the slider let go.
#pragma once

#include <array>

#include "activity/frame/ActivityFrame.h"
#include "activity/portrait/Design_PortraitLayout.h"
#include "core/ScreenScale.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerTouchOneByOne;
class Menu;
class MenuItemImage;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

class Design_Portrait : public stagekit::Layer {
 public:
  // A new scene whose only child is a new portrait screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(Design_Portrait);

  Design_Portrait();
  ~Design_Portrait() override;

  bool init() override;
  // The frame's back key.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesCancelled(stagekit::Touch* touch, stagekit::Event* event);

  // Panels and menus.
  void ParentViewMenu_Method(stagekit::Ref* item);
  void Main_Button_Method(stagekit::Ref* item);
  void Pencil_Color_Menu_Method(stagekit::Ref* item);
  void Highlighter_Color_Menu_Method(stagekit::Ref* item);
  void Chalk_Color_Menu_Method(stagekit::Ref* item);
  void TwoColor_Color_Menu_Method(stagekit::Ref* item);
  void Rainbow_Color_Menu_Method(stagekit::Ref* item);
  void Paint_Close_Method();
  void Sticker_Close_Method();
  void Sticker_Method(stagekit::Ref* item);
  // Marks colour n (1 to 24) on all four grids and keeps it as `selectedColor`.
  void Button_Animation(int colour);
  void PaintView_HideAll();
  // One step of the rainbow walk around the hue circle; the brush takes the new colour.
  void Change_Color_Scheduler();
  // The per-frame mini-game badge bookkeeping.
  void miniGameCounter();

  // The colour grid of one pen: items 1 to 24 (entry 0 unused) and their menu.
  struct ColorGrid {
    std::array<stagekit::MenuItemImage*, PortraitLayout::kColours + 1> items{};
    stagekit::Menu* menu = nullptr;
  };

  stagekit::Size window;
  stagekit::Vec2 touchPoint;
  stagekit::Sprite* paintPanelBackground = nullptr;
  stagekit::Sprite* backgroundPicture = nullptr;
  float screenScaleX = 1, screenScaleY = 1;
  ActivityFrame frame{this, PortraitLayout::kFrame};

  stagekit::RefPtr<stagekit::RenderTexture> lowerCanvas;
  stagekit::RefPtr<stagekit::Sprite> outlineBrush;
  stagekit::RefPtr<stagekit::RenderTexture> upperCanvas;
  stagekit::RefPtr<stagekit::Sprite> mainBrush;

  stagekit::Layer* paintPanel = nullptr;
  stagekit::Layer* stickerPanel = nullptr;
  stagekit::MenuItemImage* paintItem = nullptr;
  stagekit::MenuItemImage* stickerItem = nullptr;
  stagekit::MenuItemImage* eraserItem = nullptr;
  stagekit::Menu* bottomMenu = nullptr;
  stagekit::Sprite* sliderTrack = nullptr;
  stagekit::Sprite* sliderKnob = nullptr;
  bool sliderGrabbed = false;
  std::array<stagekit::MenuItemImage*, 5> penButtons{};
  stagekit::Menu* penMenu = nullptr;
  ColorGrid pencilGrid, highlighterGrid, chalkGrid, twoColorGrid;
  stagekit::MenuItemImage* rainbowItem = nullptr;
  stagekit::Menu* rainbowMenu = nullptr;
  bool isPencil = true, isHighlighter = false, isChalk = false, isTwoColor = false,
       isRainbow = false;
  int rainbowRed = 255, rainbowGreen = 0, rainbowBlue = 0, rainbowPhase = 1;
  int lastPenTag = 0;
  stagekit::MenuItemImage* paintCloseItem = nullptr;
  stagekit::Menu* paintCloseMenu = nullptr;
  stagekit::Sprite* stickerPanelBackground = nullptr;
  std::array<stagekit::MenuItemImage*, PortraitLayout::kStickers + 1> stickerThumbs{};
  stagekit::Menu* stickerThumbMenu = nullptr;
  stagekit::MenuItemImage* stickerCloseItem = nullptr;
  stagekit::Menu* stickerCloseMenu = nullptr;
  bool stickerMode = false;
  int selectedSticker = 1;
  int selectedColor = 0;
  stagekit::RefPtr<stagekit::Sprite> eraserBrush;
  bool eraserMode = false;

 private:
  std::array<ColorGrid*, 4> grids() {
    return {&pencilGrid, &highlighterGrid, &chalkGrid, &twoColorGrid};
  }
  void buildBackground();
  void buildBottomMenu();
  void buildCanvases();
  void Create_PaintView();
  void Create_StickerView();
  void buildGrid(ColorGrid& grid, const PortraitLayout::GridRow& row,
                 void (Design_Portrait::*onTap)(stagekit::Ref*));
  void listenForTouches();
  // The shared steps of the four grid colour callbacks.
  void chooseGridColour(int gridIndex, stagekit::Ref* item);
  void choosePen(bool Design_Portrait::*pen);
  // Panel motion.
  bool bothParked() const;
  void slideIn(stagekit::Layer* panel);
  void slideOut(stagekit::Layer* panel);
  // Sends the panels that are out back up; false when both were parked.
  bool sendPanelsUp();
  void pulse(stagekit::Node* node, float half, float low, bool forever);
  void popIn(stagekit::Node* node);
  // Drawing.
  void drawInto(stagekit::RenderTexture* canvas, stagekit::Sprite* brush, stagekit::Vec2 at);
  void stampSticker(stagekit::Vec2 at);
  void strokeDabs(stagekit::Vec2 from, stagekit::Vec2 to);
  void parkBrushes();
  float uniformScale() const { return f_.s; }

  ScreenScale f_;
};
