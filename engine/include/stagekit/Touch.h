// One finger on the screen: its id and where it is, was, and began, in design points (y up).
#pragma once

#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"

namespace stagekit {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);
  bool init(int id, const Vec2& location);

  int getId() const { return id_; }
  // Where the finger is now.
  Vec2 getLocation() const { return location_; }
  // Where it was at the event before this one (equal to the location on began).
  Vec2 getPreviousLocation() const { return previous_; }
  // Where it began.
  Vec2 getStartLocation() const { return start_; }
  // Location minus previous location.
  Vec2 getDelta() const { return location_ - previous_; }
  // The location in view (window pixel, y down) coordinates.
  Vec2 getLocationInView() const { return locationInView_; }

  // Moves the finger (the former location becomes the previous one).
  void moveTo(const Vec2& location, const Vec2& locationInView);
  void setLocationInView(const Vec2& view) { locationInView_ = view; }

 private:
  int id_ = 0;
  Vec2 location_, previous_, start_, locationInView_;
};

}  // namespace stagekit
