/*
 * Holds a finger's start, previous and current location, which are equal at first; moving shifts
 * the current one into the previous and leaves the start alone.
 */
#include "stagekit/Touch.h"

namespace stagekit {

Touch* Touch::create(int id, const Vec2& location) {
  return createAutoreleased<Touch>(id, location);
}

bool Touch::init(int id, const Vec2& location) {
  id_ = id;
  location_ = previous_ = start_ = location;
  return true;
}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
  previous_ = location_;
  location_ = location;
  locationInView_ = locationInView;
}

}  // namespace stagekit
