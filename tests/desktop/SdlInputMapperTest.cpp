/*
 * Feeds hand-made SDL events to the input mapper and checks what reaches the game and the virtual
 * tilt. Mouse and finger events come out as touches with small ids, the back keys as one key code,
 * and tilt keys, right drags and the stick only move the tilt. The fixture joins the mapper to a
 * recording sink, a tilt, an id pool and a director whose frame size gives the scale. No window or
 * SDL start-up is involved, so the order of events is just the order of the calls to handle.
 */
#include "shell/SdlInputMapper.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "RecordingSink.h"

namespace desktop {
namespace {

using Lines = std::vector<std::string>;

// A repeat other than 0 marks the further key-down events SDL sends while a key stays held.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// The which field names the mouse. SDL puts SDL_TOUCH_MOUSEID there for mouse events it makes up
// from a touch screen.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the mouse.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A 400 x 800 window: the director's frame, which the mapper reads for its size.
struct MapperFixture : ::testing::Test {
  MapperFixture() { director.setFrameSize(400, 800); }

  test::RecordingSink sink;
  VirtualTilt tilt;
  TouchIds ids;
  stagekit::Director director;
  // Must stay the last member: members are built in the order they are declared, and the mapper is
  // given the four above.
  SdlInputMapper mapper{sink, tilt, ids, director};
};

struct KeyCase {
  SDL_Scancode code;
  bool back;
};

class BackKeyMapping : public MapperFixture, public ::testing::WithParamInterface<KeyCase> {};

// Press and release are checked apart, so a key that acted on the press, or on both, would fail.
TEST_P(BackKeyMapping, SendsCodeSixOnRelease) {
  mapper.handle(keyEvent(SDL_KEYDOWN, GetParam().code));
  EXPECT_TRUE(sink.take().empty()) << "nothing on the press";
  mapper.handle(keyEvent(SDL_KEYUP, GetParam().code));
  EXPECT_EQ(sink.take(), GetParam().back ? Lines{"key 6"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackKeyMapping,
    ::testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, true}, KeyCase{SDL_SCANCODE_BACKSPACE, true},
                      KeyCase{SDL_SCANCODE_AC_BACK, true}, KeyCase{SDL_SCANCODE_RETURN, false},
                      KeyCase{SDL_SCANCODE_SPACE, false}, KeyCase{SDL_SCANCODE_LEFT, false}),
    [](const auto& info) {
      // The expected result is part of the name, so a failing case tells which way the key should
      // have gone.
      return stagekit::test::caseName(SDL_GetScancodeName(info.param.code)) +
             (info.param.back ? "_is_back" : "_is_not_back");
    });

TEST_F(MapperFixture, ScreenshotKeysAskOncePerPress) {
  using R = SdlInputMapper::Request;
  EXPECT_EQ(mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12)), R::Screenshot);
  // The last argument marks a held key's repeat, which must not ask for a second picture.
  EXPECT_EQ(mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12, 1)), R::None);
  EXPECT_EQ(mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_P)), R::Screenshot);
  EXPECT_EQ(mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q)), R::None);
}

TEST_F(MapperFixture, LeftButtonIsTouchZeroMovingOnlyWhileHeld) {
  mapper.handle(mouseMotion(5, 5));  // hovering: no touch
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  mapper.handle(mouseMotion(11, 21));
  // Another button pressed during the drag must neither start a touch nor end the one in progress.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 11, 21));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22));
  mapper.handle(mouseMotion(13, 23));
  EXPECT_EQ(sink.take(), (Lines{"began 0 10,20", "moved 0 11,21", "ended 0 12,22"}));
  // The id has to be given back on release, or later touches would get ever higher numbers.
  EXPECT_FALSE(ids.isHeld(0));
}

// The first finger lands at 0.5 x 400 = 200 and 0.25 x 800 = 200, exactly where the mouse echo
// arrives. Without the check on the echo's source, one finger would count as two touches. SDL's
// own finger ids, such as 9001, are replaced by the lowest free small id.
TEST_F(MapperFixture, TouchScreenFingersGetSmallIdsAndItsMouseEchoesAreIgnored) {
  mapper.handle(fingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200, SDL_TOUCH_MOUSEID));
  mapper.handle(fingerEvent(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
  mapper.handle(fingerEvent(SDL_FINGERMOTION, 9001, 0.75f, 0.5f));
  mapper.handle(fingerEvent(SDL_FINGERUP, 9001, 0.75f, 0.5f));
  mapper.handle(fingerEvent(SDL_FINGERDOWN, 5, 0, 1));  // takes the freed id 0
  EXPECT_EQ(sink.take(), (Lines{"began 0 200,200", "began 1 40,80", "moved 0 300,400",
                                "ended 0 300,400", "began 0 0,800"}));
}

TEST_F(MapperFixture, ReleaseAllCancelsHeldTouchesAtTheirLastPoints) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  mapper.handle(mouseMotion(30, 40));
  mapper.handle(fingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
  // Drops the began and moved lines, so that only what releaseAll sends is compared.
  sink.take();
  mapper.releaseAll();
  EXPECT_EQ(sink.take(), (Lines{"cancelled 0 30,40", "cancelled 1 200,400"}));
  // The real button release can still arrive after the cancel, and it must not end the touch a
  // second time.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40));
  EXPECT_TRUE(sink.take().empty());
  // Were the key still counted as held, a second of ramping would leave the tilt active.
  tilt.advance(1);
  EXPECT_FALSE(tilt.isActive()) << "the tilt key was let go";
}

TEST_F(MapperFixture, TiltKeysByPositionRampTheVirtualTilt) {
  mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
  mapper.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP));
  // At 1.5 g a second, 0.2 s gives 0.3 g. D tilts right just as the right arrow does.
  tilt.advance(0.2f);
  EXPECT_NEAR(tilt.getTilt().x, 0.3f, 1e-5);
  EXPECT_NEAR(tilt.getTilt().y, 0.3f, 1e-5);
  EXPECT_TRUE(sink.take().empty()) << "tilt keys send no key code";
}

TEST_F(MapperFixture, RightDragHoldsATiltByItsOffsetAndLettingGoLevels) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 400));
  mapper.handle(mouseMotion(250, 350));  // a quarter width is 100 px: (+0.5, +0.5) g
  EXPECT_NEAR(tilt.getTilt().x, 0.5f, 1e-5);
  EXPECT_NEAR(tilt.getTilt().y, 0.5f, 1e-5);
  // The offset is now 200 px to the left, which would be -2 g without the limit.
  mapper.handle(mouseMotion(0, 400));  // clamped to one g
  EXPECT_FLOAT_EQ(tilt.getTilt().x, -1);
  EXPECT_TRUE(sink.take().empty()) << "the right button is no touch";
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 400));
  tilt.advance(1);
  EXPECT_EQ(tilt.getTilt(), stagekit::Vec2(0, 0));
}

TEST_F(MapperFixture, StickSetsTiltAndARealSensorIsUsedWhenNothingVirtualTilts) {
  SDL_Event sensor{};
  sensor.type = SDL_SENSORUPDATE;
  // The sensor reports metres per second squared, and the mapper turns this into g with the sign
  // reversed: minus half of gravity on x becomes +0.5, and full gravity on z becomes -1.
  sensor.sensor.data[0] = -SDL_STANDARD_GRAVITY / 2;  // right edge down
  sensor.sensor.data[1] = 0;
  sensor.sensor.data[2] = SDL_STANDARD_GRAVITY;
  mapper.handle(sensor);
  EXPECT_NEAR(mapper.currentAcceleration().x, 0.5, 1e-6);
  EXPECT_NEAR(mapper.currentAcceleration().z, -1, 1e-6);

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL counts a stick pushed away as negative y, while the tilt counts it as positive.
  axis.caxis.value = -32767;  // pushed away
  mapper.handle(axis);
  EXPECT_NEAR(mapper.currentAcceleration().y, 1, 1e-6);
  // The sensor still says 0.5 here. An active virtual tilt replaces the sensor's reading instead
  // of adding to it.
  EXPECT_NEAR(mapper.currentAcceleration().x, 0, 1e-6);

  axis.caxis.value = 1000;  // inside the dead zone: the stick lets go
  mapper.handle(axis);
  EXPECT_NEAR(mapper.currentAcceleration().x, 0.5, 1e-6) << "back to the sensor";
}

}  // namespace
}  // namespace desktop
