// The monkey's rest layout on the activity screens and the canvas of each part picture.
// Every part is drawn in design coordinates of this layout, so the separate pictures meet
// into one monkey when the rig places them. The home set ("char2_") is the same drawing at
// 0.8 scale about each part's anchor, which matches the home layout's proportions.
#pragma once

#include "../Canvas.h"
#include "../Picture.h"

namespace assetgen {

enum class RigPartId {
  Rope,
  Body,
  LegL,
  LegR,
  HandL,
  HandR,
  Tail,
  Face,
  Cheeks,
  Nose,
  EarL,
  EarR,
  WhiteL,
  WhiteR,
  PupilL,
  PupilR,
  LidL,
  LidR,
  BrowL,
  BrowR,
  Mouth,
  NailsL,
  NailsR
};

struct RigPart {
  RigPartId id;
  double x, y;    // position in design units (activity layout)
  double ax, ay;  // anchor
  int w, h;       // canvas size at scale 1
};

// The activity-layout entry of a part.
const RigPart& rigPart(RigPartId id);

// The size of a part's canvas at a scale (1 activity set, 0.8 home set).
int rigCanvasW(RigPartId id, double scale);
int rigCanvasH(RigPartId id, double scale);

// Draws a part; `frame` picks the eyelid or mouth frame, the toe nail for nail parts.
Drawer monkeyPart(RigPartId id, double scale, int frame = 0);

// The whole monkey assembled at rest (for the contact sheet and for review).
void drawAssembledMonkey(Canvas& c, double scale, bool withRope);

}  // namespace assetgen
