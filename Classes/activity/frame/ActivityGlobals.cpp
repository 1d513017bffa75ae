/*
 * Defines the tool-shop flag and the two held popups once for the program.
 */
#include "activity/frame/ActivityGlobals.h"

int isShopScreenOpen = 0;
stagekit::RefPtr<stagekit::Layer> shop1;
stagekit::RefPtr<stagekit::Layer> shop3;
