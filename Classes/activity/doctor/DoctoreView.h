// The doctor screen, second screen of the activity chain: the player examines the monkey with
// four tools from a four-slot column: a stethoscope (listening to the chest), a thermometer
// (in the mouth), a syringe (whose plunger the finger pushes up) and an x-ray lens (which
// shows the skeleton and a broken bone to tap). Each tool is picked by a tap on its slot,
// dragged over the monkey, does its timed work when its hit box meets its target and is put
// away with the celebration; the thermometer and the lens are bought in the tool shop first.
//
// The x-ray look: a window-sized canvas gets a snapshot of the garden and the monkey every
// frame, and the lens mask then erases a hole in it; the skeleton, drawn below the canvas on
// the mask's black, shows through the hole (DoctoreViewXray.cpp).
//
// The screen carries its own monkey (CharacterRig, RigOwner::Doctor) and activity frame.
#pragma once

#include "activity/frame/ActivityFrame.h"
#include "activity/frame/CoinBoard.h"
#include "activity/doctor/DoctoreViewLayout.h"
#include "activity/frame/GardenBackdrop.h"
#include "activity/frame/HeldLoops.h"
#include "activity/frame/ProgressStrip.h"
#include "activity/frame/ToolColumn.h"
#include "core/ScreenScale.h"
#include "rig/CharacterRig.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"

namespace stagekit {
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

class DoctoreView : public stagekit::Layer {
 public:
  // A new scene whose only child is a new doctor screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(DoctoreView);

  DoctoreView();
  ~DoctoreView() override;
  bool init() override;
  // A mini-game pushed over the screen: the heartbeat, the thermometer's and the lens's loops
  // stop while it stands there and play again when the screen is back (HeldLoops).
  void onExit() override;
  void onEnter() override;

  // The back key (6): a tool shop (tag 2001), else a mini-game list, else the picker.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  // A tool pick, a locked tool's shop, or the tap on the found bone; always claims the touch.
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  // The pupils follow, then the drag work of the tool in hand.
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  // The pupils rest; a healed x-ray look ends.
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The auto-complete button: only the x-ray lens finishes on its own.
  void autoComplited();

  // Per frame: the coin label and the badge count.
  void updateCoin(float dt = 0);
  // Per frame: the locks of owned tools parked.
  void removeLock(float dt = 0);

  // Put-away steps, scheduled by the tools.
  void hideStethoscope(float dt = 0);
  void hideThermometer(float dt = 0);
  void hideInjection(float dt = 0);
  void hideXray(float dt = 0);

  // The x-ray look's per-frame redraw and its two canvas passes.
  void xray_view(float dt = 0);
  void clear_texture();
  void draw_taxture();
  void showXrayBody(float dt = 0);
  void autoCompliteXray(float dt = 0);

  // Values of toolState.
  enum ToolStateValue {
    kNoTool = 0,
    kStethoscopeDragged = 1,
    kThermometerDragged = 2,
    kSyringeDragged = 3,
    kLensInUse = 4,
    kPlunger = 100,
    kListening = 1000,
  };

  // The shared pieces, each configured by this screen's row.
  GardenBackdrop backdrop{this};
  CharacterRig monkey{this, RigOwner::Doctor};
  ProgressStrip strip{this, DoctorLayout::kStrip};
  ToolColumn column{this, DoctorLayout::kColumn, &toolBusy};
  CoinBoard coinBoard{this};
  ActivityFrame frame{this, DoctorLayout::kFrame};

  stagekit::Vec2 touchPoint;
  int toolState = kNoTool;
  int toolBusy = 0;
  unsigned ecgSoundId = 0;
  unsigned thermometerSoundId = 0;
  unsigned xraySoundId = 0;
  int lensOverBone = 0;
  int boneFound = 0;
  int xrayDone = 0;
  int xrayProgress = 0;
  // The pose timer's period now: 15 s, 10 s once a celebration has played here.
  float randomPosePeriod = DoctorLayout::kRandomPosePeriod;

  stagekit::Sprite* stethoscope = nullptr;
  stagekit::Sprite* chestTarget = nullptr;
  stagekit::Sprite* stethoscopeHead = nullptr;
  stagekit::Sprite* ecgTrace = nullptr;
  stagekit::Sprite* thermometer = nullptr;
  stagekit::Sprite* thermometerTip = nullptr;
  stagekit::Sprite* needleTip = nullptr;
  stagekit::Sprite* plungerArea = nullptr;
  stagekit::Sprite* syringeMedicine = nullptr;
  stagekit::Sprite* syringePlunger = nullptr;
  stagekit::Sprite* syringeBarrel = nullptr;
  stagekit::Sprite* injectionTarget = nullptr;

  stagekit::Sprite* lensMask = nullptr;
  stagekit::Sprite* lensProbe = nullptr;
  stagekit::Sprite* skeleton = nullptr;
  stagekit::Sprite* brokenBone = nullptr;
  stagekit::Sprite* lensFrame = nullptr;
  stagekit::RenderTexture* xrayTexture = nullptr;

 private:
  void buildTools();
  void buildXray();
  stagekit::Sprite* addToolNode(const DoctorLayout::ToolNode& node);

  // Picks of the four slots (slot 1 to 4).
  void pick(int slot);
  void pickStethoscope();
  void pickThermometer();
  void pickSyringe();
  void pickXray();
  // Opens the tool shop for a locked tool (tag 2001).
  void openShop();

  // Drag blocks of onTouchesMoved, by toolState.
  void moveStethoscope();
  void moveThermometer();
  void moveSyringe();
  void pushPlunger(const stagekit::Vec2& previous);
  void moveLens();
  // The tap on the found bone.
  bool tapBone();
  // The lift that ends a healed look.
  void endHealedLook();
  // The bone healed, by tap or by itself: skeleton, bar, globals, put-away in 1 s, celebration.
  void healBone();

  // Starts an endless pulse on `node` (scale to `first`, then to `second`, each over `half`
  // seconds) unless one runs on it already.
  void pulse(stagekit::Node* node, stagekit::Vec2 first, stagekit::Vec2 second, float half);
  // The column's icons dimmed; the auto-complete button raised only for an unhealed x-ray.
  void desableTool();
  // The column's icons lit again (the doctor's own end steps sink the button).
  void enableTool();
  // The auto-complete button sunk under the backdrop and disabled.
  void sinkAutoComplete();
  // The celebration, and the pose timer every 10 s from then on.
  void celebrate();

  ScreenScale f_;
  HeldLoops heldLoops_;
  // Scales of the body, head and face at the chest contact, put back when the listening ends.
  stagekit::Vec2 bodyScaleAtContact, headScaleAtContact, faceScaleAtContact;
};
