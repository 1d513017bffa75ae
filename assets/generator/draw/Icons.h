// Flat cartoon icons and objects, authored in a 100 x 100 box centred on the origin and drawn
// at any place and size. Tools, foods, clothes and buttons are built from them.
#pragma once

#include "../Canvas.h"

namespace assetgen {

enum class Icon {
  // care tools
  Vacuum,
  DustShower,
  ToothBrush,
  Shampoo,
  Sponge,
  Towel,
  HairDryer,
  Comb,
  NailCutter,
  Plucker,
  NailPaint,
  Headphones,
  // doctor tools
  Stethoscope,
  Thermometer,
  Syringe,
  XRayLens,
  // foods
  Apple,
  Banana,
  Carrot,
  Cucumber,
  Mango,
  Milk,
  // clothes
  Ribbon,
  Cap,
  Dress,
  Goggles,
  Shoes,
  // signs for buttons
  Gear,
  Home,
  SpeakerOn,
  SpeakerOff,
  Share,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Play,
  Close,
  Tick,
  Lock,
  Globe,
  GamePad,
  Star,
  Coin,
  Replay,
  Pause,
  Clock,
  Note,
  Heart,
  Pencil,
  Highlighter,
  Chalk,
  TwoColourPen,
  RainbowPen,
  Brush,
  Eraser,
  Sticker,
  Magic,
  Hand,
  Trophy,
  Flower,
  Sun,
  Moon,
  Balloon,
  Fish,
  Butterfly,
  Rainbow,
  Cloud,
  Bone,
  Drop,
  Bubble,
};

// Draws the icon in the box of side `size` centred at (cx, cy); `tint` recolours the main part
// where the icon has one (clothes, brushes); angle turns it (degrees, clockwise on screen).
void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size, const Rgba& tint = pal::red,
              double angleDeg = 0);

// A glossy round or rounded-square button face filling the canvas, with a margin.
void buttonFace(Canvas& c, const Rgba& colour, bool round, double margin = 4);

// A flat board (panel) with a wooden or candy frame filling the canvas.
void boardFace(Canvas& c, const Rgba& fill, const Rgba& frame, double radius, double margin = 4);

}  // namespace assetgen
