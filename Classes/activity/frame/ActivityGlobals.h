// The process-wide state of the activity screens' tool-shop popup: the flag that a locked tool
// opened one, and the popups the care and dress-up screens keep (the doctor screen finds its
// popup by tag instead). All start 0 or empty and are never persisted.
#pragma once

#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

// 1 once a locked tool or item opened a tool shop over an activity screen; the back keys set
// it back to 0. A shop closed by its own button leaves it at 1.
extern int isShopScreenOpen;
// The tool shop the care screen (shop1) and the dress-up screen (shop3) added last. Held, so
// they never dangle; the screen that added one lets go of it when the screen goes, and the
// back key acts on one only while it is a child of the screen pressing it.
extern stagekit::RefPtr<stagekit::Layer> shop1;
extern stagekit::RefPtr<stagekit::Layer> shop3;
