// The portrait screen's paint and sticker panels and its bottom menu.
#include <cstdio>
#include <string>

#include "activity/portrait/Design_Portrait.h"
#include "core/Globals.h"
#include "core/QorMultiLanguageString.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace {
// The pulses and the grid's pop-in, told apart so that marking a colour stops the one and
// lets the other finish.
constexpr int kPulseTag = 7102;
constexpr int kPopInTag = 7103;
// A panel's slides, told apart so that the drop-down opening turns back a panel on its way in
// and lets one on its way out go on.
constexpr int kSlideInTag = 7104;
constexpr int kSlideOutTag = 7105;
// The tag sits on the whole pop-in sequence, so this holds until its closing callback has run as
// well.
bool popsIn(const Node* node) {
  return node->getActionByTag(kPopInTag) != nullptr;
}

void click() {
  AudioEngine::getInstance()->playEffect(ActivityFrame::kClick);
}
std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}
// Anything that is not a Node, null included, gives 0. That lies outside the tag ranges the
// handlers accept, so they treat it as no choice.
int tagOf(Ref* item) {
  auto* node = dynamic_cast<Node*>(item);
  return node ? node->getTag() : 0;
}
// One picture serves both the normal and the pressed state; feedback for a tap comes from the
// click sound and the pulses.
MenuItemImage* imageButton(const std::string& picture, std::function<void(Ref*)> onTap) {
  return MenuItemImage::create(picture, picture, std::move(onTap));
}
}  // namespace

// --- Animations -------------------------------------------------------------------------------

void Design_Portrait::pulse(Node* node, float half, float low, bool forever) {
  // The node shrinks from whatever scale it has to f_.s times low, then settles at f_.s. An item
  // built with separate f_.sx and f_.sy scales therefore becomes uniform after its first pulse.
  auto* once =
      Sequence::create(ScaleTo::create(half, f_.s * low), ScaleTo::create(half, f_.s), nullptr);
  Action* action = forever ? static_cast<Action*>(RepeatForever::create(once)) : once;
  // The tag belongs on the outer action, since that is the one the node runs and the one a lookup
  // by tag would find.
  action->setTag(kPulseTag);
  node->runAction(action);
}

void Design_Portrait::popIn(Node* node) {
  // A pulse left running would fight the pop-in over the scale. The rotation is reset as well,
  // because RotateBy is relative and a turn cut short would leave the item tilted.
  node->stopAllActions();
  node->setScale(0);
  node->setRotation(0);
  // The colour marked meanwhile starts its pulse once the item has popped in.
  Action* pop = Sequence::create(Spawn::create(RotateBy::create(L::kPopInSeconds, 360),
                                               ScaleTo::create(L::kPopInSeconds, f_.s), nullptr),
                                 CallFunc::create([this, node] {
                                   // The tag bases are multiples of 1000, so the remainder is the
                                   // colour number in whichever grid the item sits: 1007 and 4007
                                   // both give 7. The test runs at the end of the pop-in and so
                                   // sees the latest selectedColor.
                                   if (node->getTag() % 1000 == selectedColor) {
                                     pulse(node, L::kPulseHalf, L::kPulseLow, true);
                                   }
                                 }),
                                 nullptr);
  pop->setTag(kPopInTag);
  node->runAction(pop);
}

// A panel in mid-slide counts as not parked, so ParentViewMenu_Method cannot open a second panel
// over a moving one.
bool Design_Portrait::bothParked() const {
  return paintPanel->getPositionY() == window.height &&
         stickerPanel->getPositionY() == window.height;
}

// A panel away from its parked place covers the bottom menu, which then takes no taps (the
// brush-size knob lies over the bottom buttons).
void Design_Portrait::slideIn(Layer* panel) {
  panel->setVisible(true);
  bottomMenu->setEnabled(false);
  Action* slide =
      EaseElasticOut::create(MoveTo::create(L::kSlideSeconds, Vec2::ZERO), L::kSlideInPeriod);
  // sendPanelsUp finds the slide by this tag when it has to turn the panel back.
  slide->setTag(kSlideInTag);
  panel->runAction(slide);
}

// The order matters: the panel is hidden only once it has arrived, and the bottom menu wakes after
// that. This callback undoes the disabling done in slideIn, so a slide out that is stopped halfway
// would leave the menu dead.
void Design_Portrait::slideOut(Layer* panel) {
  Action* slide = Sequence::create(
      EaseElasticIn::create(MoveTo::create(L::kSlideSeconds, Vec2(0, window.height)),
                            L::kSlideOutPeriod),
      Hide::create(), CallFunc::create([this] { bottomMenu->setEnabled(true); }), nullptr);
  slide->setTag(kSlideOutTag);
  panel->runAction(slide);
}

// A panel that is out goes back up: one open or still sliding in turns back from where it is,
// one already sliding out goes on. The drop-down opening and the back key send them up.
bool Design_Portrait::sendPanelsUp() {
  // The result is true for a panel already on its way out too, so a caller learns that a panel was
  // still showing even when no new slide was started.
  bool anyOut = false;
  for (Layer* panel : {paintPanel, stickerPanel}) {
    if (!panel->isVisible()) continue;
    anyOut = true;
    if (panel->getActionByTag(kSlideOutTag)) continue;
    // The slide in has to stop first, or two moves would set the panel's position at the same
    // time.
    panel->stopAllActionsByTag(kSlideInTag);
    slideOut(panel);
  }
  return anyOut;
}

// --- Building ---------------------------------------------------------------------------------

void Design_Portrait::buildGrid(ColorGrid& grid, const L::GridRow& row,
                                void (Design_Portrait::*onTap)(Ref*)) {
  // The four grids differ only in their row of L::kGrids and their handler, which comes in as a
  // member pointer and is bound to this object in each item's callback.
  std::vector<MenuItem*> items;
  for (int n = 1; n <= L::kColours; ++n) {
    MenuItemImage* item =
        imageButton(numbered(row.itemFormat, n), [this, onTap](Ref* r) { (this->*onTap)(r); });
    // The tag carries both grid and colour: chalk colour 5 gets 3005, and chooseGridColour
    // subtracts the base again to get 5.
    item->setTag(row.tagBase + n);
    item->setScale(f_.sx, f_.sy);
    // Cell 8 falls in the second column of the second row, at design point (250, 561).
    const Vec2 cell = L::gridCell(n);
    item->setPosition(f_.point(cell.x, cell.y));
    // Items are stored from index 1, so that a colour number can be used as the index directly.
    grid.items[n] = item;
    items.push_back(item);
  }
  grid.menu = Menu::createWithArray(items);
  // With the menu at the origin, the item positions are plain panel coordinates.
  grid.menu->setPosition(Vec2::ZERO);
  // All four grids occupy the same cells, so each starts hidden and disabled and only the chosen
  // pen's grid is switched on.
  grid.menu->setVisible(false);
  grid.menu->setEnabled(false);
  paintPanel->addChild(grid.menu);
}

void Design_Portrait::Create_PaintView() {
  const Vec2 centre{window.width / 2, window.height / 2};
  paintPanelBackground = Sprite::create(L::kPanelBackground);
  paintPanelBackground->setPosition(centre);
  paintPanelBackground->setScale(f_.sx, f_.sy);
  // The background is added first so that everything added after it is drawn on top.
  paintPanel->addChild(paintPanelBackground);

  paintCloseItem = imageButton(L::kClosePicture, [this](Ref*) { Paint_Close_Method(); });
  paintCloseItem->setScale(f_.s);
  paintCloseMenu = Menu::createWithItem(paintCloseItem);
  paintCloseMenu->setPosition(f_.point(L::kCloseAt.x, L::kCloseAt.y));
  paintPanel->addChild(paintCloseMenu);

  sliderTrack = Sprite::create(L::kSliderTrackPicture);
  sliderTrack->setPosition(f_.point(L::kSliderTrackAt.x, L::kSliderTrackAt.y));
  sliderTrack->setScale(f_.sx, f_.sy);
  paintPanel->addChild(sliderTrack);
  sliderKnob = Sprite::create(L::kSliderKnobPicture);
  sliderKnob->setPosition(f_.point(L::kSliderKnobBuiltAt.x, L::kSliderKnobBuiltAt.y));
  sliderKnob->setScale(f_.s);
  paintPanel->addChild(sliderKnob);
  sliderGrabbed = false;

  std::vector<MenuItem*> pens;
  for (std::size_t i = 0; i < penButtons.size(); ++i) {
    penButtons[i] = imageButton(L::kPenPictures[i], [this](Ref* r) { Main_Button_Method(r); });
    // The tags run from 101 in the order of L::kPenPictures; Main_Button_Method turns them back
    // into indexes into penButtons.
    penButtons[i]->setTag(L::kPencilTag + static_cast<int>(i));
    penButtons[i]->setScale(f_.sx, f_.sy);
    pens.push_back(penButtons[i]);
  }
  penMenu = Menu::createWithArray(pens);
  penMenu->alignItemsHorizontallyWithPadding(L::kPenSpacing * f_.sx);
  penMenu->setPosition(f_.point(L::kPenMenuAt.x, L::kPenMenuAt.y));
  paintPanel->addChild(penMenu);

  // Each grid's row and handler must belong together, because the handler passes on a fixed grid
  // index whose tag base is subtracted from the item's tag.
  buildGrid(pencilGrid, L::kGrids[0], &Design_Portrait::Pencil_Color_Menu_Method);
  buildGrid(highlighterGrid, L::kGrids[1], &Design_Portrait::Highlighter_Color_Menu_Method);
  buildGrid(chalkGrid, L::kGrids[2], &Design_Portrait::Chalk_Color_Menu_Method);
  buildGrid(twoColorGrid, L::kGrids[3], &Design_Portrait::TwoColor_Color_Menu_Method);

  rainbowItem = imageButton(L::kRainbowPicture, [this](Ref* r) { Rainbow_Color_Menu_Method(r); });
  rainbowItem->setTag(L::kRainbowItemTag);
  rainbowItem->setScale(f_.sx, f_.sy);
  rainbowMenu = Menu::createWithItem(rainbowItem);
  rainbowMenu->setPosition(f_.point(L::kRainbowAt.x, L::kRainbowAt.y));
  paintPanel->addChild(rainbowMenu);

  // This touches the pens, all four grids and the rainbow menu, so it can run only after they have
  // been built. The pencil and its grid are then switched on as the opening view.
  PaintView_HideAll();
  pulse(penButtons[0], L::kPenPulseHalf, L::kPulseLow, true);
  pencilGrid.menu->setVisible(true);
  pencilGrid.menu->setEnabled(true);

  // The parked place is one window height up, which is where bothParked and the stroke code expect
  // an idle panel to be.
  paintPanel->setPosition(0, window.height);
  paintPanel->setVisible(false);
}

void Design_Portrait::Create_StickerView() {
  const Vec2 centre{window.width / 2, window.height / 2};
  stickerPanelBackground = Sprite::create(L::kPanelBackground);
  stickerPanelBackground->setPosition(centre);
  stickerPanelBackground->setScale(f_.sx, f_.sy);
  stickerPanel->addChild(stickerPanelBackground);

  // Language 6 gets the title at 25 instead of 30.
  const float titleSize = LanguageID == 6 ? L::kStickerTitleSizeLanguage6 : L::kStickerTitleSize;
  Label* title = Label::createWithTTF(QorMultiLanguageString(L::kStickerTitleKey),
                                      L::kStickerTitleFont, titleSize);
  title->setPosition(f_.point(L::kStickerTitleAt.x, L::kStickerTitleAt.y));
  title->setScale(f_.sx, f_.sy);
  title->setColor(L::kStickerTitleColour);
  stickerPanel->addChild(title);

  stickerCloseItem = imageButton(L::kClosePicture, [this](Ref*) { Sticker_Close_Method(); });
  stickerCloseItem->setScale(f_.sx, f_.sy);
  stickerCloseMenu = Menu::createWithItem(stickerCloseItem);
  stickerCloseMenu->setPosition(f_.point(L::kCloseAt.x, L::kCloseAt.y));
  stickerPanel->addChild(stickerCloseMenu);

  std::vector<MenuItem*> thumbs;
  for (int n = 1; n <= L::kStickers; ++n) {
    MenuItemImage* thumb =
        imageButton(numbered(L::kStickerThumbFormat, n), [this](Ref* r) { Sticker_Method(r); });
    // The tag base plus n lets Sticker_Method recover the sticker number, so 6012 stands for
    // sticker 12.
    thumb->setTag(L::kStickerThumbTagBase + n);
    thumb->setScale(f_.sx, f_.sy);
    const Vec2 cell = L::gridCell(n);
    thumb->setPosition(f_.point(cell.x, cell.y));
    stickerThumbs[n] = thumb;
    thumbs.push_back(thumb);
  }
  stickerThumbMenu = Menu::createWithArray(thumbs);
  stickerThumbMenu->setPosition(Vec2::ZERO);
  stickerPanel->addChild(stickerThumbMenu);
  // Thumbnail 1 carries the mark until Sticker_Method moves it.
  pulse(stickerThumbs[1], L::kPulseHalf, L::kPulseLow, true);

  stickerPanel->setPosition(0, window.height);
  stickerPanel->setVisible(false);
}

// --- The bottom menu --------------------------------------------------------------------------

void Design_Portrait::ParentViewMenu_Method(Ref* item) {
  click();
  // The click has already sounded here, so a tap during a slide is heard but changes nothing.
  if (!bothParked()) return;
  switch (tagOf(item)) {
    case L::kPaintTag:
      pulse(paintItem, L::kPulseHalf, L::kPulseLow, false);
      slideIn(paintPanel);
      frame.closeDropDown();
      // The modes change as the panel opens, not when a colour is picked. Closing the panel with
      // its cross therefore still leaves the eraser and returns to the last pen.
      eraserMode = false;
      stickerMode = false;
      break;
    case L::kStickerTag:
      pulse(stickerItem, L::kPulseHalf, L::kPulseLow, false);
      slideIn(stickerPanel);
      frame.closeDropDown();
      eraserMode = false;
      // Stickers are active from here on, so closing the panel without a choice leaves the
      // previously selected sticker ready to stamp.
      stickerMode = true;
      break;
    case L::kEraserTag:
      pulse(eraserItem, L::kPulseHalf, L::kPulseLow, false);
      // The eraser has no panel and works at once. The pen flags stay as they are, since the
      // drawing code tests eraserMode before them, and the pen comes back when the paint panel is
      // opened.
      stickerMode = false;
      eraserMode = true;
      break;
    default:
      break;
  }
}

// --- Pens and colours -------------------------------------------------------------------------

void Design_Portrait::choosePen(bool Design_Portrait::*pen) {
  // Clearing all five flags first keeps exactly one pen active. eraserMode is not touched here;
  // ParentViewMenu_Method has already cleared it when opening the paint panel.
  isPencil = isHighlighter = isChalk = isTwoColor = isRainbow = false;
  this->*pen = true;
  stickerMode = false;
}

void Design_Portrait::Main_Button_Method(Ref* item) {
  // Everything is hidden before the new pen's items are shown, so two grids never lie on top of
  // each other.
  PaintView_HideAll();
  click();
  const int tag = tagOf(item);
  if (tag < L::kPencilTag || tag > L::kRainbowTag) return;
  MenuItemImage* button = penButtons[static_cast<std::size_t>(tag - L::kPencilTag)];
  if (tag == L::kRainbowTag) {
    // Remembering the rainbow here makes the next colour pen count as a change, so its grid pops
    // in again.
    lastPenTag = tag;
    rainbowMenu->setVisible(true);
    rainbowMenu->setEnabled(true);
    pulse(button, L::kPenPulseHalf, L::kPulseLow, true);
    choosePen(&Design_Portrait::isRainbow);
    Button_Animation(selectedColor);
    return;
  }
  const std::size_t index = static_cast<std::size_t>(tag - L::kPencilTag);
  // The same index picks from grids(), L::kGrids and kPens, so the three must keep the same order:
  // pencil, highlighter, chalk, two-colour.
  ColorGrid& grid = *grids()[index];
  mainBrush->setTexture(L::kGrids[index].brush);
  // The grid pops in only when the pen changes; tapping the current pen again just shows its grid
  // as it stands.
  if (lastPenTag != tag) {
    for (int n = 1; n <= L::kColours; ++n) popIn(grid.items[n]);
    lastPenTag = tag;
  }
  grid.menu->setVisible(true);
  grid.menu->setEnabled(true);
  pulse(button, L::kPenPulseHalf, L::kPulseLow, true);
  // selectedColor counts from 1 and the palette from 0. Button_Animation refuses numbers outside 1
  // to 24, which keeps this index in range. The colour carries over from pen to pen.
  const Color3B chosen = L::kPalette[static_cast<std::size_t>(selectedColor - 1)];
  static constexpr std::array<bool Design_Portrait::*, 4> kPens{
      &Design_Portrait::isPencil, &Design_Portrait::isHighlighter, &Design_Portrait::isChalk,
      &Design_Portrait::isTwoColor};
  choosePen(kPens[index]);
  if (tag == L::kTwoColorTag) {
    mainBrush->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    // With the two-colour pen the stroke's core is white and the chosen colour goes to the halo
    // brush.
    mainBrush->setColor(Color3B::WHITE);
    outlineBrush->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    outlineBrush->setColor(chosen);
  } else {
    mainBrush->setColor(chosen);
  }
  // This comes after popIn so that items still popping in are recognised and left alone; the
  // marked one starts its own pulse at the end.
  Button_Animation(selectedColor);
}

void Design_Portrait::PaintView_HideAll() {
  for (MenuItemImage* pen : penButtons) {
    // A pulse can be stopped at any point of its swing, so the scale has to be put back by hand.
    pen->stopAllActions();
    pen->setScale(f_.s);
  }
  for (ColorGrid* grid : grids()) {
    grid->menu->setVisible(false);
    grid->menu->setEnabled(false);
  }
  rainbowMenu->setVisible(false);
  rainbowMenu->setEnabled(false);
}

void Design_Portrait::Button_Animation(int colour) {
  if (colour < 1 || colour > L::kColours) return;
  selectedColor = colour;
  // A grid that is popping in keeps its pop-in; its marked item pulses when it is done.
  for (ColorGrid* grid : grids()) {
    // The mark is set in all four grids, hidden ones included, so the same colour is already
    // marked when another pen's grid is shown.
    for (int n = 1; n <= L::kColours; ++n) {
      if (popsIn(grid->items[n])) continue;
      grid->items[n]->stopAllActions();
      grid->items[n]->setScale(f_.s);
    }
    if (!popsIn(grid->items[colour])) pulse(grid->items[colour], L::kPulseHalf, L::kPulseLow, true);
  }
}

void Design_Portrait::chooseGridColour(int gridIndex, Ref* item) {
  click();
  const L::GridRow& row = L::kGrids[static_cast<std::size_t>(gridIndex)];
  // Chalk item 3007 gives n 7, whose colour is at palette index 6, {0, 121, 255}. A tag from
  // outside this grid falls out of 1 to 24 and leaves the brush alone.
  const int n = tagOf(item) - row.tagBase;
  if (n < 1 || n > L::kColours) return;
  const Color3B colour = L::kPalette[static_cast<std::size_t>(n - 1)];
  mainBrush->setTexture(row.brush);
  const bool twoColour = gridIndex == 3;
  mainBrush->setColor(twoColour ? Color3B::WHITE : colour);
  if (twoColour) {
    outlineBrush->setColor(colour);
    outlineBrush->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  }
  // Only actions on the panel itself are counted, not the pulses of its items, so this asks
  // whether a slide is under way. A tap during a slide still picks the colour but starts no second
  // slide.
  if (paintPanel->getNumberOfRunningActions() == 0) slideOut(paintPanel);
  mainBrush->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  static constexpr std::array<bool Design_Portrait::*, 4> kPens{
      &Design_Portrait::isPencil, &Design_Portrait::isHighlighter, &Design_Portrait::isChalk,
      &Design_Portrait::isTwoColor};
  choosePen(kPens[static_cast<std::size_t>(gridIndex)]);
  Button_Animation(n);
}

void Design_Portrait::Pencil_Color_Menu_Method(Ref* item) {
  chooseGridColour(0, item);
}
void Design_Portrait::Highlighter_Color_Menu_Method(Ref* item) {
  chooseGridColour(1, item);
}
void Design_Portrait::Chalk_Color_Menu_Method(Ref* item) {
  chooseGridColour(2, item);
}
void Design_Portrait::TwoColor_Color_Menu_Method(Ref* item) {
  chooseGridColour(3, item);
}

void Design_Portrait::Rainbow_Color_Menu_Method(Ref* item) {
  click();
  if (tagOf(item) == L::kRainbowItemTag) {
    // A single shrink and return, ending at f_.s; the rainbow item has no lasting mark because it
    // is the only one in its menu.
    rainbowItem->runAction(
        Sequence::create(ScaleTo::create(L::kPulseHalf, f_.s * L::kRainbowPulseLow),
                         ScaleTo::create(L::kPulseHalf, f_.s), nullptr));
  }
  if (paintPanel->getNumberOfRunningActions() == 0) slideOut(paintPanel);
  mainBrush->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  // No colour is set here, since Change_Color_Scheduler tints mainBrush as the stroke goes on.
  choosePen(&Design_Portrait::isRainbow);
}

// --- Closing and stickers ---------------------------------------------------------------------

void Design_Portrait::Paint_Close_Method() {
  // The test comes before the click, so the cross is silent during a slide. The chosen pen and
  // colour stay as they are.
  if (paintPanel->getNumberOfRunningActions() != 0) return;
  click();
  slideOut(paintPanel);
}

void Design_Portrait::Sticker_Close_Method() {
  if (stickerPanel->getNumberOfRunningActions() != 0) return;
  click();
  slideOut(stickerPanel);
}

void Design_Portrait::Sticker_Method(Ref* item) {
  const int n = tagOf(item) - L::kStickerThumbTagBase;
  if (n < 1 || n > L::kStickers) return;
  // The choice is stored before the slide check below, so a thumbnail tapped while the panel is
  // moving still becomes the sticker to stamp, only without a click or a new slide.
  selectedSticker = n;
  for (int k = 1; k <= L::kStickers; ++k) {
    // Every thumbnail is stopped and reset, so the old mark disappears without having to be
    // remembered and a second tap on the same one does not stack pulses.
    stickerThumbs[k]->stopAllActions();
    stickerThumbs[k]->setScale(f_.s);
  }
  pulse(stickerThumbs[n], L::kPulseHalf, L::kPulseLow, true);
  if (stickerPanel->getNumberOfRunningActions() != 0) return;
  click();
  slideOut(stickerPanel);
}
