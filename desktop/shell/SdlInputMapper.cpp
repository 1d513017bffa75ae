/*
 * Routes each SDL event by type to a small handler that either sends a touch or back key to the
 * input sink, or changes the virtual tilt. Mouse and fingers draw touch ids from one shared pool,
 * and the last point of every held touch is kept so that releaseAll can cancel it where it was.
 * Keys, d-pad, stick and right-button drag all feed the same tilt object. Sensor readings are only
 * stored; currentAcceleration chooses between them and the tilt when asked.
 */
#include "shell/SdlInputMapper.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

std::optional<VirtualTilt::Key> tiltKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return VirtualTilt::Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return VirtualTilt::Key::Right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return VirtualTilt::Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return VirtualTilt::Key::Down;
    default:
      return std::nullopt;
  }
}

bool isBackKey(SDL_Scancode code) {
  return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_BACKSPACE ||
         code == SDL_SCANCODE_AC_BACK;
}

bool isScreenshotKey(SDL_Scancode code) {
  return code == SDL_SCANCODE_F12 || code == SDL_SCANCODE_P;
}

float clampTilt(float g) {
  return std::clamp(g, -1.0f, 1.0f);
}

}  // namespace

SdlInputMapper::SdlInputMapper(InputSink& input, VirtualTilt& tilt, TouchIds& ids,
                               const stagekit::Director& director)
    : input_(input), tilt_(tilt), ids_(ids), director_(director) {}

SdlInputMapper::Request SdlInputMapper::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      mouseButton(event.button, true);
      break;
    case SDL_MOUSEBUTTONUP:
      mouseButton(event.button, false);
      break;
    case SDL_MOUSEMOTION:
      mouseMotion(event.motion);
      break;
    case SDL_KEYDOWN:
      // Only the first press asks for a screenshot; the repeats of a held key go on to key(),
      // which does nothing with them.
      if (!event.key.repeat && isScreenshotKey(event.key.keysym.scancode)) {
        return Request::Screenshot;
      }
      key(event.key, true);
      break;
    case SDL_KEYUP:
      key(event.key, false);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger);
      break;
    case SDL_CONTROLLERAXISMOTION:
      controllerAxis(event.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      controllerButton(event.cbutton, true);
      break;
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(event.cbutton, false);
      break;
    case SDL_SENSORUPDATE:
      sensor(event.sensor);
      break;
    default:
      break;
  }
  return Request::None;
}

void SdlInputMapper::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
  if (e.which == SDL_TOUCH_MOUSEID) return;  // the touch screen's own events carry it
  stagekit::Vec2 point{static_cast<float>(e.x), static_cast<float>(e.y)};
  if (e.button == SDL_BUTTON_LEFT) {
    // A second press while the touch is held is ignored, as is a release with no touch, such as
    // one that arrives after releaseAll cancelled it.
    if (down && !mouseTouch_) {
      mouseTouch_ = ids_.acquire();
      lastPoints_[*mouseTouch_] = point;
      input_.touchBegan(*mouseTouch_, point);
    } else if (!down && mouseTouch_) {
      input_.touchEnded(*mouseTouch_, point);
      // The id is given back and its point erased before mouseTouch_ is reset, since both steps
      // still read the id from it.
      ids_.release(*mouseTouch_);
      lastPoints_.erase(*mouseTouch_);
      mouseTouch_.reset();
    }
  } else if (e.button == SDL_BUTTON_RIGHT) {
    if (down) {
      rightDragFrom_ = point;
      // The offset is zero at the press, so the drag takes hold of a level tilt at once, before
      // the mouse moves.
      setRightDragTilt(point);
    } else if (rightDragFrom_) {
      rightDragFrom_.reset();
      tilt_.releaseHold();
    }
  }
}

void SdlInputMapper::mouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  stagekit::Vec2 point{static_cast<float>(e.x), static_cast<float>(e.y)};
  if (mouseTouch_) {
    lastPoints_[*mouseTouch_] = point;
    input_.touchMoved(*mouseTouch_, point);
  }
  if (rightDragFrom_) setRightDragTilt(point);
}

void SdlInputMapper::setRightDragTilt(stagekit::Vec2 view) {
  // In a window 576 wide a full g takes 144 pixels, so dragging 72 right and 36 up gives (0.5,
  // 0.25). The floor of 1 avoids dividing by zero when the frame has no width.
  float fullTilt = std::max(director_.getFrameSize().width * kDragFullTilt, 1.0f);
  stagekit::Vec2 offset = view - *rightDragFrom_;
  // View y grows downwards; dragging up tilts the top edge down (+y).
  tilt_.hold({clampTilt(offset.x / fullTilt), clampTilt(-offset.y / fullTilt)});
}

void SdlInputMapper::key(const SDL_KeyboardEvent& e, bool down) {
  SDL_Scancode code = e.keysym.scancode;
  // Tilt keys act on both press and release, while the back key counts only when let go, so
  // holding it down sends nothing.
  if (auto direction = tiltKey(code)) {
    tilt_.setKey(*direction, down);
  } else if (!down && isBackKey(code)) {
    input_.keyReleased(kBackKeyCode);
  }
}

void SdlInputMapper::finger(const SDL_TouchFingerEvent& e) {
  stagekit::Size view = director_.getFrameSize();
  // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled to the view:
  // 0.5 across a width of 576 is 288.
  stagekit::Vec2 point{e.x * view.width, e.y * view.height};
  auto it = fingers_.find(e.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    // A finger already down keeps its id; taking another would leave the first one never released.
    if (it != fingers_.end()) return;
    int id = ids_.acquire();
    fingers_.emplace(e.fingerId, id);
    lastPoints_[id] = point;
    input_.touchBegan(id, point);
  } else if (it != fingers_.end()) {
    if (e.type == SDL_FINGERMOTION) {
      lastPoints_[it->second] = point;
      input_.touchMoved(it->second, point);
    } else {
      input_.touchEnded(it->second, point);
      ids_.release(it->second);
      lastPoints_.erase(it->second);
      // Erased last, because the lines above still read the touch id through the iterator.
      fingers_.erase(it);
    }
  }
}

void SdlInputMapper::controllerAxis(const SDL_ControllerAxisEvent& e) {
  // The axis runs from -32768 to 32767, so its lowest value would come out just under -1 without
  // the floor.
  float value = std::max(e.value / 32767.0f, -1.0f);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    stick_.x = value;
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    stick_.y = -value;  // the stick pushed away reads negative; it tilts the top edge down
  } else {
    return;
  }
  // The dead zone is a circle over both axes, so a slight push on each can add up to leave it:
  // 0.12 and 0.12 give about 0.17. Past the edge the tilt is the stick's own value, not rescaled.
  if (stick_.length() > kStickDeadZone) {
    tilt_.hold(stick_);
    stickHolds_ = true;
  } else if (stickHolds_) {
    stickHolds_ = false;
    tilt_.hold({0, 0});
    tilt_.releaseHold();
  }
}

void SdlInputMapper::controllerButton(const SDL_ControllerButtonEvent& e, bool down) {
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      tilt_.setKey(VirtualTilt::Key::Left, down);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      tilt_.setKey(VirtualTilt::Key::Right, down);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      tilt_.setKey(VirtualTilt::Key::Up, down);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      tilt_.setKey(VirtualTilt::Key::Down, down);
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      if (!down) input_.keyReleased(kBackKeyCode);
      break;
    default:
      break;
  }
}

void SdlInputMapper::sensor(const SDL_SensorEvent& e) {
  // SDL reports the reaction to gravity in m/s^2 (upright: +y); the game reads gravity's
  // pull in g (upright: y = -1), as the phone's engine reports it.
  // The shell opens accelerometers only.
  sensor_ = Acceleration{-e.data[0] / SDL_STANDARD_GRAVITY, -e.data[1] / SDL_STANDARD_GRAVITY,
                         -e.data[2] / SDL_STANDARD_GRAVITY};
}

// Cancels each held touch at its last known point and frees its id, then forgets which mouse
// button and fingers owned them. Releases and moves that arrive later for those touches find no
// entry and are ignored, so no touch is ended twice.
void SdlInputMapper::releaseAll() {
  for (const auto& [id, point] : lastPoints_) {
    input_.touchCancelled(id, point);
    ids_.release(id);
  }
  lastPoints_.clear();
  mouseTouch_.reset();
  fingers_.clear();
  if (rightDragFrom_) {
    rightDragFrom_.reset();
    tilt_.releaseHold();
  }
  // Each direction is let go whether or not it was pressed, as the mapper keeps no record of the
  // keys that are down.
  for (auto k : {VirtualTilt::Key::Left, VirtualTilt::Key::Right, VirtualTilt::Key::Up,
                 VirtualTilt::Key::Down}) {
    tilt_.setKey(k, false);
  }
}

Acceleration SdlInputMapper::currentAcceleration() const {
  // An active virtual tilt wins over the sensor. With no sensor reading yet, the virtual tilt is
  // reported even when it is not active.
  if (sensor_ && !tilt_.isActive()) return *sensor_;
  stagekit::Vec2 t = tilt_.getTilt();
  return {t.x, t.y, tilt_.getZ()};
}

}  // namespace desktop
