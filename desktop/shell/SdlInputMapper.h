// Turns SDL's input events into the game's inputs, without owning a window, so tests can feed
// it hand-made events:
// - the left mouse button is a touch (began on press, moved only while held, ended on
//   release); mouse events SDL synthesises from a touch screen are ignored, its finger events
//   are touches of their own, each finger given the smallest free touch id;
// - Escape, Backspace and the Android back key (AC_BACK), and a controller's B or Back
//   button, release the back key (code 6) when let go;
// - arrows and WASD (by key position), and a controller's d-pad, ramp the virtual tilt; a
//   right-button drag tilts by its offset from the press, one g per quarter of the window's
//   width; a controller's left stick sets the tilt directly (outside a small dead zone);
// - a real accelerometer's readings are used whenever no virtual tilt is active;
// - F12 or P asks for a screenshot.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "shell/InputSink.h"
#include "shell/TouchIds.h"
#include "shell/VirtualTilt.h"
#include "stagekit/Director.h"

namespace desktop {

struct Acceleration {
  double x = 0, y = 0, z = -1;  // in g; lying face up by default
};

class SdlInputMapper {
 public:
  enum class Request { None, Screenshot };

  // The stick's dead zone, as a fraction of its travel.
  static constexpr float kStickDeadZone = 0.15f;
  // The right-button drag that gives a full g, as a fraction of the window's width.
  static constexpr float kDragFullTilt = 0.25f;

  // All must outlive the mapper; the director's frame is the window's size in the units of
  // its mouse events, for finger positions and drag tilts.
  SdlInputMapper(InputSink& input, VirtualTilt& tilt, TouchIds& ids,
                 const stagekit::Director& director);

  // Handles one event; tells whether the shell has something to do besides.
  Request handle(const SDL_Event& event);
  // Cancels the touches the mouse and fingers hold and lets go of every key and button.
  void releaseAll();

  // What the next acceleration event reports.
  Acceleration currentAcceleration() const;
  bool hasSensorReading() const { return sensor_.has_value(); }

 private:
  void mouseButton(const SDL_MouseButtonEvent& e, bool down);
  void mouseMotion(const SDL_MouseMotionEvent& e);
  void key(const SDL_KeyboardEvent& e, bool down);
  void finger(const SDL_TouchFingerEvent& e);
  void controllerAxis(const SDL_ControllerAxisEvent& e);
  void controllerButton(const SDL_ControllerButtonEvent& e, bool down);
  void sensor(const SDL_SensorEvent& e);
  void setRightDragTilt(stagekit::Vec2 view);

  InputSink& input_;
  VirtualTilt& tilt_;
  TouchIds& ids_;
  const stagekit::Director& director_;

  std::optional<int> mouseTouch_;                // the mouse's touch id while the button is held
  std::map<SDL_FingerID, int> fingers_;          // fingers down and their touch ids
  std::map<int, stagekit::Vec2> lastPoints_;     // each held touch's last view point
  std::optional<stagekit::Vec2> rightDragFrom_;  // where a right-button drag started
  stagekit::Vec2 stick_;                         // the left stick, each axis -1..1
  bool stickHolds_ = false;                      // the stick holds the tilt
  std::optional<Acceleration> sensor_;           // the last real accelerometer reading
};

}  // namespace desktop
