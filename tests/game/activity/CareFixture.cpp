/*
 * Resets the shared activity globals before a test, then gives the tests short calls for touches,
 * playing sounds and node queries. Touches go through the harness, the other queries read the
 * running services or the node itself.
 */
#include "CareFixture.h"

#include <algorithm>

#include "activity/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/MenuGlobals.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {

CareFixture::CareFixture() {
  // The globals guard of the menu fixture puts these back afterwards.
  isShopScreenOpen = 0;
  shop1.reset();
  shop3.reset();
  isShowerIsOn = 0;
  iphone = false;
  resetActivityProgress();
  h.setTextureSource(&pictures);
}

CareFixture::~CareFixture() {
  // The picture cache belongs to this class and dies before the base fixture's harness, which must
  // not keep a pointer to it.
  h.setTextureSource(nullptr);
}

void CareFixture::restart() {
  restartDirector();
}

CareView* CareFixture::openCare() {
  director->runWithScene(CareView::scene());
  frames(1);
  return care();
}

void CareFixture::press(Vec2 at) {
  h.touchDown(at.x, at.y, 1);
}

void CareFixture::moveTo(Vec2 at) {
  h.touchMove(at.x, at.y, 1);
}

void CareFixture::release(Vec2 at) {
  h.touchUp(at.x, at.y, 1);
}

bool CareFixture::playing(unsigned id) {
  const std::vector<unsigned> ids = services.audio().playingIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string CareFixture::pictureOf(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  if (!sprite || !sprite->getTexture()) return "";
  const std::string& name = sprite->getTexture()->getName();
  // Without a slash, npos + 1 wraps to 0 and the whole name stays; "a/b.png" gives "b.png".
  return name.substr(name.find_last_of('/') + 1);
}

Vec2 CareFixture::worldCentre(const Node* node) {
  const Size size = node->getContentSize();
  return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

}  // namespace activity_test
