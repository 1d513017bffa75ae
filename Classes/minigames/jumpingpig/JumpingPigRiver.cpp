// The river of the jumping pig: its pieces and where they lie.
#include "minigames/jumpingpig/JumpingPig_Playarea.h"
#include "minigames/jumpingpig/JumpingPigLayout.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = JumpingPigLayout;

// Creates the pieces in drawing order: background, start bank, wooden tiles, then stones on top.
// Tiles wait off the river and stones have no place yet, so layRiver() must follow.
void JumpingPig_Playarea::buildRiverPieces() {
  const float mean = meanScale();
  worldLayer = Layer::create();
  worldLayer->setContentSize(L::kWorldSize);
  addChild(worldLayer);

  float y = L::kFirstBackgroundTile.y * SY;
  for (std::size_t i = 0; i < backgroundTiles.size(); ++i) {
    Sprite* tile = Sprite::create(L::kBackgroundPicture);
    tile->setScale(SX, SY);
    // Raised by the picture's own scaled height, so equal pictures meet edge to edge: a height of
    // 1000 at SY 0.5 adds 500.
    if (i > 0) y += tile->getContentSize().height * SY;
    tile->setPosition(L::kFirstBackgroundTile.x * SX, y);
    worldLayer->addChild(tile);
    backgroundTiles[i] = tile;
  }
  startBank = Sprite::create(L::kStartBankPicture);
  startBank->setScale(SX, SY);
  startBank->setPosition(L::kStartPoint.x * SX, L::kStartPoint.y * SY);
  worldLayer->addChild(startBank);

  const Vec2 waiting{L::kWaitingPoint.x * SX, L::kWaitingPoint.y * SY};
  for (std::size_t k = 0; k < woodTiles.size(); ++k) {
    Sprite* tile = Sprite::create(L::kTilePicture);
    tile->setScale(mean);
    tile->setPosition(waiting);
    worldLayer->addChild(tile);
    const Size size = tile->getContentSize();
    for (std::size_t c = 0; c < L::kCracks.size(); ++c) {
      Sprite* crack = Sprite::create(L::kCrackPicture);
      // In the tile's unscaled units, since a child inherits its parent's scale and position; the
      // cracks follow when layRiver() moves the tile.
      crack->setPosition(size.width / L::kCracks[c].widthDivisor,
                         size.height / L::kCracks[c].heightDivisor);
      tile->addChild(crack);
      tileCracks[k][c] = crack;
    }
    woodTiles[k] = tile;
    // A child of the river, not of the tile, so moving a tile leaves its exit behind and both must
    // be placed. It stays hidden; only its position is read, to end a slide.
    Sprite* exit = Sprite::create(L::kExitPicture);
    exit->setScale(mean);
    exit->setPosition(waiting);
    exit->setVisible(false);
    worldLayer->addChild(exit);
    tileExits[k] = exit;
  }

  for (std::size_t s = 0; s < stones.size(); ++s) {
    Sprite* stone = Sprite::create(L::kStonePicture);
    stone->setScale(mean);
    worldLayer->addChild(stone);
    Sprite* ripple = Sprite::create(L::kRipplePicture);
    ripple->setPosition(stone->getContentSize().width / 2, stone->getContentSize().height / 2);
    ripple->setVisible(false);
    stone->addChild(ripple);
    stones[s] = stone;
    stoneRipples[s] = ripple;
  }
}

// Stones must be laid in rising order, because each place derives from the stone before. `s`
// counts from 1, so stone s is stones[s - 1]; stone 1 keeps the mean scale.
void JumpingPig_Playarea::layRiver() {
  const float mean = meanScale();
  stones[0]->setPosition(L::kFirstStone.x * SX, L::kFirstStone.y * SY);
  for (int s = 2; s <= L::kStoneCount; ++s) {
    Sprite* stone = stones[s - 1];
    const Vec2 before = stones[s - 2]->getPosition();
    // The random share gives 0.7 to 1.0 of the mean scale; a draw of 0.5 gives 0.85. A smaller
    // stone is also harder to hit, as landOnStone() scales its reach by it.
    stone->setScale((L::kStoneMinScale + L::kStoneScaleSpread * (random32() / 4294967295.0f)) *
                    mean);
    // With SY 1, stone 9 lies at 2113, so stone 10 puts woodTiles[0] at 3014 and its exit at 3414.
    if (s % L::kStonesPerGroup == 0) {
      Sprite* tile = woodTiles[s / L::kStonesPerGroup - 1];
      tile->setPosition(windowSize.width / 2, before.y + L::kTileAboveStone * SY);
      tileExits[s / L::kStonesPerGroup - 1]->setPosition(
          windowSize.width / 2, tile->getPositionY() + L::kExitAboveTile * SY);
    }
    // Stone 10 is even and still steps left to 2313. Stone 11 then measures from woodTiles[0],
    // reaching 3715; starting the loop at 2 keeps that index from falling to -1.
    if (s % 2 == 0) {
      stone->setPosition(before.x - L::kStoneStepX * SX, before.y + L::kStoneStepY * SY);
    } else if (s % L::kStonesPerGroup == 1) {
      const Sprite* tile = woodTiles[(s - 1) / L::kStonesPerGroup - 1];
      stone->setPosition(before.x + L::kStoneStepX * SX,
                         tile->getPositionY() + L::kStoneAboveTile * SY);
    } else {
      stone->setPosition(before.x + L::kStoneStepX * SX, before.y + L::kStoneStepY * SY);
    }
  }
}
