// The care screen, first of the activity chain: the monkey in the garden, bathed, groomed,
// painted, entertained and fed with twelve tools from a scrolling column and six foods.
//
// Construction builds every target, marker, close-up, panel and held tool once and parks the
// ones not in view (far off screen, at scale 0 or at opacity 0); play then only shows, hides,
// moves, fades and re-tags them. The frame pieces are members: the backdrop, the monkey, the
// tool column, the coin board, the progress strip and the frame buttons, each configured by
// the rows of CareViewLayout.h.
//
// Touches: a touch that begins on a tool slot (or on the offered rinse shower) picks the tool
// (`toolState`, the strip); every move runs the working step of the tool in `toolState`; the
// end of a touch puts a tool back only once its task is finished (the tooth brush and the nail
// cutter: while their close-up is shut), otherwise the tool follows the next touch.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "activity/frame/ActivityFrame.h"
#include "activity/care/CareToolId.h"
#include "activity/care/CareViewLayout.h"
#include "activity/frame/CoinBoard.h"
#include "activity/frame/GardenBackdrop.h"
#include "activity/frame/HeldLoops.h"
#include "activity/frame/ProgressStrip.h"
#include "activity/frame/ToolColumn.h"
#include "core/ScreenScale.h"
#include "rig/CharacterRig.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Action;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

// Set while a shower of the care screen runs (the back key plays its loop again after it
// closed a mini-game list). 0 at load.
extern int isShowerIsOn;

class CareView : public stagekit::Layer {
 public:
  // A new scene whose only child is a new care screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(CareView);

  CareView();
  ~CareView() override;
  bool init() override;
  // A mini-game pushed over the screen: the auto-complete's and the shower's loops stop while
  // it stands there and play again when the screen is back (HeldLoops).
  void onExit() override;
  void onEnter() override;

  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // Markers on the stains and thorns: built hidden, shown while their tool is picked.
  void createMudIndication();
  void createDustIndication();
  void createThronIndication();
  void showMudIndication();
  void showDustIndication();
  void showThronIndication();

  // A target's world point (its centre on the screen) and the three hit kinds of the tools:
  // the area holds the point, meets the 100 x 100 square around it, or meets its box.
  static stagekit::Vec2 worldPoint(const stagekit::Node* target);
  static bool holds(const stagekit::Node* area, const stagekit::Node* target);
  bool meetsSquare(const stagekit::Node* area, const stagekit::Node* target) const;
  static bool meetsBox(const stagekit::Node* area, const stagekit::Node* target);

  // Frame operations on this screen's members.
  void desableTool();
  void enableTool();
  void showPartical();
  void updateCoin();
  // The drag sound's end: stops `toolSoundId` and clears `toolSoundStarted`.
  void startFaceSound();
  // The auto-complete button's callback: the task of the tool in use is walked to its end.
  void autoComplited();
  // The walks, one tick each (CareAutoComplete.cpp).
  void autoRemoveMud();
  void autoRemoveDust();
  void autoRemoveBrush();
  void autoRemoveShampoo();
  void autoRemoveSpong();
  void autoRemoveTowel();
  void autoRemoveShower();

  // The food panel's construction, its opening past the column's last slot, the headphones'
  // end and the reset after a bite.
  void fruitIntigration();
  void openFoodPanel();
  void hadPhoneStop();
  void resateFruit();
  // The wash reset: bubbles, drops, lather and the rinse offer withdrawn.
  void remveBubalsSpong();

  // The drag-sound rule: the tool's sound in slices of `delay` while the tool keeps working.
  void dragSound(const char* sound, float delay);

  // --- Pieces carried as members ----------------------------------------------------------
  GardenBackdrop backdrop{this};
  CharacterRig monkey{this, RigOwner::Care};
  ToolColumn column{this, CareLayout::kColumn, &toolBusy};
  CoinBoard coinBoard{this};
  ProgressStrip strip{this, CareLayout::kStrip};
  ActivityFrame frame{this, CareLayout::kFrame};

  // --- State ------------------------------------------------------------------------------
  stagekit::Vec2 touchPoint;
  int toolState = kNoTool;
  int toolBusy = 0;
  int dropCount = 0;
  unsigned toolSoundId = 0;
  int toolSoundStarted = 0;
  unsigned dryerSoundId = 0;
  unsigned headphoneTrackId = 0;
  // The shower loop the back key plays again (kept so the shower's end can stop it).
  unsigned showerLoopId = 0;
  // The loop of the auto-complete's walk under way, and its sound.
  unsigned autoCompleteLoopId = 0;
  const char* autoCompleteLoopSound = nullptr;
  int colourPanelOpen = 0;
  stagekit::Color3B paintColour{0, 0, 0};
  int foodPanelOpen = 0;

  int mudProgress = 0, mudDone = 0, mudAutoStep = 0;
  int dustProgress = 0, dustDone = 0, dustAutoStep = 0;
  int brushProgress = 0, brushDone = 0, teethCloseUpOpen = 0, brushAutoStep = 0;
  int shampooProgress = 0, shampooDone = 0, shampooAutoStep = 0;
  int spongeProgress = 0, spongeDone = 0, spongeHits = 0, spongeAutoStep = 0;
  int rinseProgress = 0, rinseDone = 0, rinseAutoStep = 0;
  int towelProgress = 0, towelDone = 0, towelAutoStep = 0;
  int dryerProgress = 0, dryerDone = 0;
  int combProgress = 0, combDone = 0;
  int cutterProgress = 0, cutterDone = 0, closeUpOpen = 0;
  int pluckerProgress = 0, pluckerDone = 0, thornCarried = 0;

  // --- Targets (index i is target i; index 0 is unused) -----------------------------------
  template <std::size_t N>
  using Sprites = std::array<stagekit::Sprite*, N + 1>;
  Sprites<13> mudStains{}, mudMarkers{};
  Sprites<6> dustStains{}, dustMarkers{};
  Sprites<5> thorns{}, thornMarkers{};
  Sprites<4> hairTufts{};
  Sprites<3> lather{};
  Sprites<20> spongeBubbles{}, waterDrops{};
  stagekit::Sprite* bathRibbon = nullptr;

  // --- Held tools -------------------------------------------------------------------------
  stagekit::Sprite* vacuum = nullptr;
  stagekit::Sprite* vacuumDummy = nullptr;
  stagekit::Sprite* dustShower = nullptr;
  stagekit::Sprite* rinseShower = nullptr;
  stagekit::Sprite* showerDummy = nullptr;
  stagekit::ParticleSystem* showerParticle = nullptr;
  stagekit::Sprite* toothBrush = nullptr;
  stagekit::Sprite* brushDummy = nullptr;
  stagekit::ParticleSystem* brushParticle = nullptr;
  stagekit::Sprite* shampooBottle = nullptr;
  stagekit::Sprite* shampooDummy = nullptr;
  stagekit::Sprite* shampooDrop = nullptr;
  stagekit::Sprite* sponge = nullptr;
  stagekit::Sprite* towel = nullptr;
  stagekit::Sprite* towelDummy = nullptr;
  stagekit::Sprite* hairDryer = nullptr;
  stagekit::Sprite* dryerBlow = nullptr;
  stagekit::Sprite* comb = nullptr;
  stagekit::Sprite* combDummy = nullptr;
  stagekit::Sprite* nailCutter = nullptr;
  stagekit::Sprite* cutterDummy = nullptr;
  stagekit::Sprite* plucker = nullptr;
  stagekit::Sprite* pluckerDummy = nullptr;
  // The frame animation of the dissolving dust, made afresh by each dust hit.
  stagekit::RefPtr<stagekit::Action> dustAnimation;

  // --- Teeth close-up ---------------------------------------------------------------------
  stagekit::LayerColor* teethCloseUp = nullptr;
  stagekit::Sprite* teethCloseUpBackdrop = nullptr;
  stagekit::Sprite* teethPicture = nullptr;
  stagekit::Sprite* teethMagnifier = nullptr;
  Sprites<5> teethDirt1{};
  Sprites<3> teethDirt2{};
  Sprites<13> teethBubbles{};

  // --- Nail close-up ----------------------------------------------------------------------
  stagekit::LayerColor* nailCloseUp = nullptr;
  stagekit::Sprite* nailCloseUpBackdrop = nullptr;
  stagekit::Sprite* closeUpLeg = nullptr;
  Sprites<5> closeUpNails{}, nailClippings{}, paintTargets{};
  stagekit::Sprite* nailMagnifier = nullptr;
  stagekit::Sprite* nailShine = nullptr;

  // --- Thorn tray -------------------------------------------------------------------------
  stagekit::Sprite* thornTray = nullptr;
  stagekit::Sprite* trayDropPoint = nullptr;
  stagekit::Sprite* trayThorn = nullptr;

  // --- Colour panel, headphones, food panel -----------------------------------------------
  stagekit::LayerColor* colourPanel = nullptr;
  stagekit::Sprite* colourBoard = nullptr;
  stagekit::Sprite* colourCloseButton = nullptr;
  Sprites<6> paintBrushes{};
  stagekit::Sprite* headphone = nullptr;
  Sprites<3> headphoneNotes{};
  stagekit::LayerColor* foodPanel = nullptr;
  stagekit::Sprite* foodBoard = nullptr;
  Sprites<6> foodButtons{};
  Sprites<6> foodItems{};
  stagekit::Sprite* mouthTarget = nullptr;
  stagekit::Sprite* foodCloseButton = nullptr;

  // Locks 1 to 3 are the column's, 4 to 7 the brushes' (3 to 6), 8 to 11 the foods' (3 to 6).
  Sprites<11> toolLocks{};

 private:
  // Construction steps (CareConstruction.cpp).
  stagekit::Sprite* partOf(CareLayout::Part part) const;
  void createTargets();
  void createShowers();
  void createHeldTools();
  void createTeethCloseUp();
  void createNailCloseUp();
  void createColourPanel();
  void createHeadphones();
  void buildFrame();
  void listenForTouches();
  stagekit::Sprite* addHeld(const CareLayout::HeldTool& tool);
  void makeMarkers(stagekit::Sprite* const* targets, stagekit::Sprite** markers, int count,
                   float lift);
  void showMarkers(stagekit::Sprite* const* markers, int count, bool shown = true);
  // The tool `picked` takes the hand: the stain markers and the hint hand of every other tool
  // go (the rinse offer's hand stays with the offer).
  void handOver(int picked);
  // No tool is left in the hand (a panel opens): its strip, markers and hint go with it.
  void unpickTool();
  // Picks (CareTouches.cpp); a false return means a coin lock ended the touch.
  void pickRinse();
  void pickVacuum();
  bool pickFromSlot(int slot);
  // Clears `isShowerIsOn` when the shower picked before (`picked`) gave way to another tool.
  void showerReplaced(int picked);
  // The coin lock of a tool sold in the shop: opens the shop when it is not owned.
  bool locked(int shopToolNumber);
  // Stops the hair-dryer loop and the shower loop that the back key played again.
  void stopLoops();
  // A walk, its timer key on this screen, its end, and a tool's move onto a target.
  using Walk = void (CareView::*)();
  static std::string walkKey(Walk walk);
  void endWalk(Walk walk);
  void moveOnto(stagekit::Node* tool, stagekit::Vec2 point, float seconds);
  // The panels (CarePanels.cpp): picks, the panel taps of the touch began (false: a coin
  // lock ended the touch), the food drag of the touch moved.
  void pickNailPaint();
  void pickHeadphones();
  bool panelTouchesBegan();
  void dragFood();
  void slidePanel(stagekit::Node* panel, bool in);
  // A close-up grows or shrinks to `scale` in `seconds` (at once for 0), eased for the
  // finishes; a grow or shrink still running stops first, so the last one asked for holds.
  void zoomCloseUp(stagekit::Node* closeUp, float scale, float seconds, bool eased = false);
  // The touch-ended put-backs.
  void putBackTools();
  // icon 0: the tool has none in the column (the rinse).
  void putBack(int icon, std::initializer_list<stagekit::Node*> parked);
  // The rinse goes back unfinished: the shower off, its water parked, the column free.
  void putBackRinse();
  // The working steps of the touch moved (CareWashing.cpp, CareGrooming.cpp).
  void workTool();
  void rinseStep();
  void rinseLather();
  void finishRinse();
  void vacuumStep();
  void finishVacuum();
  void dustStep();
  void dissolveDust(stagekit::Sprite* stain);
  void finishDust();
  void brushStep();
  void finishBrush();
  void shampooStep();
  void finishShampoo();
  void spongeStep();
  void finishSponge();
  void towelStep();
  void dryDrop(stagekit::Sprite* drop);
  void dryerStep();
  void combStep();
  void combTuft(stagekit::Sprite* tuft);
  void cutterStep();
  void cutNail(int nail);
  void fileNails();
  void finishCutter();
  void pluckerStep();
  void pullThorn(stagekit::Sprite* thorn);
  bool trayMeets(const stagekit::Node* area) const;
  void dropThorn();
  void finishGrooming(int icon, stagekit::Node* tool, stagekit::Node* area);
  // The wash state's pieces: the rinse offered beside the monkey or withdrawn, the lather.
  void offerRinse();
  void withdrawRinseOffer();
  // Lather or a sponged bubble from soap bubble `fromBubble` on is still there to rinse.
  bool somethingToRinse(int fromBubble = 1) const;
  // Bubbles, drops or foam set back: their running fades stop first, so none comes back.
  static void resetFades(stagekit::Sprite* sprite, uint8_t opacity, int tag);
  void setLather(int opacity);
  // A node at the finger plus a design offset.
  void placeAt(stagekit::Node* node, stagekit::Vec2 offset);
  // Finishes of the strip: hidden 0.2 s later.
  void hideStripSoon();
  // The nodes the share capture hides.
  std::vector<stagekit::Node*> captureHideList() const;

  ScreenScale f_;
  HeldLoops heldLoops_;
};
