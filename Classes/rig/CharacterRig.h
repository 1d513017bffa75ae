// The monkey: three transparent containers, twenty part sprites, the rope and toe nails of the
// activity screens, its idle life (eyelid loop, blink, sway, hop, eye-follow), the neutral face,
// the random pose, the chewing mouth and ten facial poses with their voices and return timers.
//
// Ownership. Each screen that shows the monkey carries its own CharacterRig as a member and
// builds it for itself: `CharacterRig monkey{this, RigOwner::Care};`, then in init()
// `monkey.Character_Create(); monkey.Character_Position();`. The rig's nodes are children of the
// owner's layer and its timers are timers of the owner's layer (keyed by the operation's name),
// so they obey the scheduler's rule (scheduling a pending operation only changes its period) and
// end with the owner. The rig must not outlive its owner; as a member of it, it cannot.
//
// Handles. The containers, parts, rope and toe nails are public plain handles: the scene graph
// owns the nodes, the rig never removes them, and the owner hangs its own nodes on them.
//
// Timers. The owner schedules rig operations through the rig, so that its own calls and the
// rig's share one timer per operation:
//   monkey.schedule(&CharacterRig::RandomExpression, 15.0f);
//   monkey.unschedule(&CharacterRig::jumpMonkey);
//   monkey.scheduleOnce(&CharacterRig::SadExpression, 0.5f);
//
// Randomness. The random pose and the look-around variants draw through stagekit::Random, so
// tests script them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rig/FrameRun.h"
#include "rig/RigOwner.h"
#include "stagekit/Action.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionPool.h"
#include "core/ScreenScale.h"
#include "stagekit/Animation.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"
#include "stagekit/Sprite.h"
#include "stagekit/Texture.h"

namespace rig {
struct PoseValues;
struct LookAroundValues;
}  // namespace rig

class CharacterRig {
 public:
  // An operation of the rig: no argument, no result.
  using Operation = void (CharacterRig::*)();

  // A rig for `owner` (the screen layer it hangs on and whose timers it uses), built for `kind`.
  CharacterRig(stagekit::Node* owner, RigOwner kind);
  CharacterRig(const CharacterRig&) = delete;
  CharacterRig& operator=(const CharacterRig&) = delete;

  RigOwner kind() const { return kind_; }
  stagekit::Node* owner() const { return owner_; }
  // The window factors the rig was built with (read at Character_Create).
  const ScreenScale& factors() const { return f_; }

  // --- Build (rig) ----------------------------------------------------------------------------
  // Builds the containers, rope, parts and (doctor, dress-up) toe nails; starts the idle eyelid
  // loops (activity screens); schedules the blink every 5 s; on the home screen starts the
  // drop-in. Called once, before any other operation.
  void Character_Create();
  // Puts the parts at their rest layout, records restPositions and starts the sway.
  void Character_Position();
  // Makes the five toe nails of each foot on the legs (left foot 1 to 5, then right 1 to 5).
  // Character_Create calls it on the doctor and dress-up screens; the care screen calls it
  // itself later in its creation, for its nail-paint tool. A second call does nothing, and the
  // home monkey has none.
  void makeToeNails();

  // --- Idle motions and eye-follow ------------------------------------------------------------
  // Stops both eyelids and starts the idle eyelid loop anew (activity screens).
  void fun_eyeResume();
  // One blink of both eyelids; the home monkey's mouth hops in place as it blinks.
  void ExpressionEyeBlinking();
  // The hop: two jumps in place over 5 s (home: also the title and the play button).
  void jumpMonkey();
  // The pupils follow the owner's touch point (touchPoint, in the owner layer's space).
  void followTouch();
  // Stores the touch point, then follows it.
  void followTouch(const stagekit::Vec2& point) {
    touchPoint = point;
    followTouch();
  }
  // Both pupils back to rest at once.
  void resetPupils();
  // The home screen's title picture and play button, which hop with the home monkey.
  void setHomeJumpers(stagekit::Node* title, stagekit::Node* playButton);

  // --- Expression scheduling (activity screens) -------------------------------------------------
  // The neutral face; the idle eyelid loop resumes 0.8 s later.
  void NormalExpression();
  // Stops the eyelids, draws a pose (1 to 11) and sets the neutral face 0.6 s ahead.
  void RandomExpression();
  // The chewing mouth, 1.6 s; no return timer.
  void EatingExpression();

  // --- Poses (activity screens) ---------------------------------------------------------------
  void HappyExpression();
  void SadExpression();
  void tiredExpression();
  void HitExpression();
  void LeftEyeExpression();
  void RightEyeExpression();
  void ConfusedExpression();
  void LeftEyeCloseExpression();
  void RightEyeCloseExpression();
  void WeiredExpression();

  // --- Timers on the owner's layer ------------------------------------------------------------
  // Every `interval` seconds, the first call one period from now (or from when the owner starts
  // running). Re-scheduling a pending operation only changes its period.
  void schedule(Operation operation, float interval);
  // Once after `delay` seconds; a pending one keeps its first due time.
  void scheduleOnce(Operation operation, float delay);
  void unschedule(Operation operation);
  bool isScheduled(Operation operation) const;
  // The timer key of an operation on the owner's layer (its name, e.g. "NormalExpression"), or
  // "" for a function that is not a rig operation.
  static std::string operationName(Operation operation);
  // Actions the idle motions run again (see the private members).
  using KeptActions = std::array<stagekit::RefPtr<stagekit::Action>, 2>;

  // --- Handles --------------------------------------------------------------------------------
  // Idle eyelid loops, kept by the rig (activity screens).
  stagekit::RefPtr<stagekit::Animation> leftLidLoop, rightLidLoop;
  stagekit::LayerColor* rigRoot = nullptr;
  stagekit::LayerColor* headLayer = nullptr;
  stagekit::LayerColor* faceLayer = nullptr;
  stagekit::Sprite* leftHand = nullptr;
  stagekit::Sprite* rightHand = nullptr;
  stagekit::Sprite* leftLeg = nullptr;
  stagekit::Sprite* rightLeg = nullptr;
  stagekit::Sprite* tail = nullptr;
  stagekit::Sprite* cheeks = nullptr;
  stagekit::Sprite* body = nullptr;
  stagekit::Sprite* nose = nullptr;
  stagekit::Sprite* leftEar = nullptr;
  stagekit::Sprite* rightEar = nullptr;
  stagekit::Sprite* leftPupil = nullptr;
  stagekit::Sprite* rightPupil = nullptr;
  stagekit::Sprite* leftEyeWhite = nullptr;
  stagekit::Sprite* rightEyeWhite = nullptr;
  stagekit::Sprite* leftEyelid = nullptr;
  stagekit::Sprite* rightEyelid = nullptr;
  stagekit::Sprite* leftBrow = nullptr;
  stagekit::Sprite* rightBrow = nullptr;
  stagekit::Sprite* facePlate = nullptr;
  stagekit::Sprite* mouth = nullptr;
  // Rest positions of the face parts in their container's space, by entry number: 4 nose,
  // 5 and 6 ears, 7 and 8 pupils, 9 and 10 eye whites, 11 and 12 eyelids, 17 mouth. Written by
  // Character_Position, never changed afterwards.
  std::array<stagekit::Vec2, 18> restPositions{};
  // The rope behind the monkey (activity screens).
  stagekit::Sprite* rope = nullptr;
  // Toe nails 1 to 5 of each foot (index 0 is nail 1); null until makeToeNails.
  std::array<stagekit::Sprite*, 5> legNailsL{};
  std::array<stagekit::Sprite*, 5> legNailsR{};
  // The owner's touch point in its layer's space, read by followTouch.
  stagekit::Vec2 touchPoint;

  // The blink's four animations, built by the first blink; and the chewing animation.
  stagekit::RefPtr<stagekit::Animation> blinkCloseL, blinkOpenL, blinkCloseR, blinkOpenR;
  stagekit::RefPtr<stagekit::Animation> eatingAnimation;

 private:
  // The idle eyelid loop: builds both loop animations and runs them on the eyelids.
  void startEyelidLoop();
  // The sway of one part between two angles, 2 s each way, forever.
  void sway(stagekit::Sprite* part, float firstAngle, float secondAngle);
  // The face script of the neutral face and the poses, with its values; `armReturn` arms the
  // pose's return timer when it has one.
  void playPose(const rig::PoseValues& pose, bool armReturn = true);
  // The look-around poses.
  void playLookAround(const rig::LookAroundValues& look);
  // The steps of the face script, one per part; `stop` first stops the part's actions. Raises
  // and drops are design points times SY. A pose's voice is not started again while the same
  // voice still plays: the screens bring a pose on every move of a working tool (the shampoo's
  // sad face, the dryer's and the cutter's confused one), sixty a second, and each play took a
  // channel of its own until every channel was busy and other sounds were dropped.
  void playVoice(const char* voice);
  void facePlateTo(float factor, float time, bool stop);
  void mouthTo(float scale, float raise, const rig::FrameRun& run, float delay, bool stop);
  void earsTo(float raise, float time, bool stop);
  void noseTo(float raise, float time, bool stop);
  void whitesToRest(float leftDrop, float rightDrop);
  void eyelidsToRest();
  void runEyelids(const rig::FrameRun& left, const rig::FrameRun& right, float delay);
  // The place of a rig operation in the rig's table of timer keys; -1 (with an error) when it
  // cannot be scheduled.
  int timerIndex(Operation operation) const;
  // Frame animation helpers over the owner's picture families. An animation only lists picture
  // names, so each (family, run, delay) is built once and serves every later play of it.
  stagekit::Animation* frameAnimation(const char* pattern, const rig::FrameRun& run,
                                      float delay) const;
  stagekit::Animation* lidAnimation(bool left, const rig::FrameRun& run, float delay) const;
  // A frame action of the animation from `pool` (a finished one run again, or a new one).
  static stagekit::Animate* keptFrames(stagekit::ActionPool<stagekit::Animate>& pool,
                                       stagekit::Animation* animation);
  stagekit::Animate* lidFrames(bool left, const rig::FrameRun& run, float delay);
  stagekit::Animate* lipFrames(const rig::FrameRun& run, float delay);
  // Builds, at creation, every frame animation the owner's monkey can play (the blink; on the
  // activity screens also the neutral face, every pose with each of its variants and the
  // chewing) and looks up their pictures, so that no blink or pose ever builds one or meets
  // a picture for the first time while the screen runs: a pose is drawn at random, and a
  // first one fifteen minutes in would otherwise allocate then.
  void prepareFrames();
  // The parts of it kept beside their values: the idle motions', the expressions', the poses'.
  void prepareIdleFrames();
  // The idle motions' kept actions (both of each pair) made at creation, so that neither the
  // first blink or hop nor one that starts before the last has ended builds one later.
  void prepareIdleActions();
  // The idle animations looked up (built once, see frameAnimation), and one action of each
  // idle motion: an eyelid's loop, its blink, a hop to a resting place in design points.
  void findIdleAnimations();
  stagekit::Action* makeLidLoop(bool left) const;
  stagekit::Action* makeBlink(bool left) const;
  stagekit::Action* makeHop(stagekit::Vec2 designRest) const;
  void preparePoseFrames();
  void prepareFrames(const rig::PoseValues& pose);
  void prepareFrames(const rig::LookAroundValues& look);
  // The face script's pools filled at creation with as many actions as a part runs at once.
  void prepareFaceActions();
  // A confused walk of its steps' times (aimed nowhere yet), and one from the pupil's pool
  // aimed from the pupil's rest place.
  static stagekit::Sequence* makeWalk();
  stagekit::Sequence* confusedWalk(int side);
  // One frame animation built and its pictures looked up.
  void prepare(const char* pattern, const rig::FrameRun& run, float delay) const;
  // False (with a warning) when the operation is not one of this owner's (poses on the home rig)
  // or the rig has not been built.
  bool hasFace(const char* operation) const;
  stagekit::Vec2 rest(int entry) const { return restPositions[entry]; }

  stagekit::Node* owner_;
  RigOwner kind_;
  ScreenScale f_;
  // The voices played (a pose table's name each) with their effect ids; a slot whose voice
  // has ended is taken again. The rig has seven voices.
  struct PlayedVoice {
    const char* name = nullptr;
    unsigned id = 0;
  };
  std::array<PlayedVoice, 8> voices_{};
  stagekit::RefPtr<stagekit::Node> homeTitle_, homePlayButton_;

  struct BuiltAnimation {
    const char* pattern;
    rig::FrameRun run;
    float delay;
    stagekit::RefPtr<stagekit::Animation> animation;
  };
  mutable std::vector<BuiltAnimation> animations_;
  // The pictures of those animations, held while the rig lives (prepareFrames).
  mutable std::vector<stagekit::RefPtr<stagekit::Texture>> framePictures_;
  // The idle motions' actions, run again by each blink, hop and eyelid loop restart once they
  // have finished (or been stopped), so the monkey's idle life builds nothing after the first
  // time: the eyelid loops, the blink of each eyelid, the home mouth's hop (with the point it
  // lands on) and the hops of the root, title and play button.
  // Two of each, so one that starts before the last has finished builds nothing either.
  KeptActions lidLoopL_, lidLoopR_, blinkL_, blinkR_, mouthHop_;
  stagekit::Vec2 mouthHopAt_;
  std::array<KeptActions, 3> hops_;
  // The face script's actions, taken back once finished and re-initialised for each pose, so
  // poses and the neutral face build nothing once each part has run as many at once as it
  // ever does: the face plate's scale, the frames of the mouth and each eyelid, each ear's
  // eased move, the nose's move, each eye white's scale, each pupil's move and confused walk.
  stagekit::ActionPool<stagekit::ScaleTo> plateScales_;
  stagekit::ActionPool<stagekit::Animate> mouthFrames_, leftLidFrames_, rightLidFrames_;
  std::array<stagekit::ActionPool<stagekit::EaseBackInOut>, 2> earMoves_;
  stagekit::ActionPool<stagekit::MoveTo> noseMoves_;
  std::array<stagekit::ActionPool<stagekit::ScaleTo>, 2> whiteScales_;
  std::array<stagekit::ActionPool<stagekit::MoveTo>, 2> pupilMoves_;
  std::array<stagekit::ActionPool<stagekit::Sequence>, 2> pupilWalks_;
};
