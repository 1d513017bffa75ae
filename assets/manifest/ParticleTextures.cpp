// The small white textures the particle descriptions name (the plists colour them).
#include <cmath>

#include "../generator/ParticleTable.h"
#include "Helpers.h"

namespace assetgen {

// Makes one 32 x 32 picture for each row of kParticles, saved under the texture name that row
// gives, so a new row needs no change here unless it brings a new shape.
std::vector<Picture> particleTexturePictures() {
  std::vector<Picture> out;
  for (const ParticleDef& p : kParticles) {
    // Copied out so that the drawer holds the value itself and not a reference to the table row.
    ParticleShape shape = p.shape;
    out.push_back({p.texture, 32, 32,
                   [shape](Canvas& c) {
                     // There is no default branch: a shape without a case would paint nothing.
                     switch (shape) {
                       case ParticleShape::Spark:
                         c.glow(16, 16, 16, pal::white);
                         c.star(16, 16, 4, 15, 3);
                         c.fill(pal::white);
                         break;
                       case ParticleShape::Round:
                         c.glow(16, 16, 16, pal::white);
                         break;
                       case ParticleShape::Star:
                         c.star(16, 17, 5, 15, 6.5);
                         c.fill(pal::white);
                         break;
                       case ParticleShape::Flake:
                         // Three lines through the centre, 60 degrees apart, make six arms. Each
                         // arm reaches 14 from the centre, which keeps the 3-wide stroke inside
                         // the canvas.
                         for (int i = 0; i < 3; ++i) {
                           double a = i * M_PI / 3;
                           c.curve({{16 - 14 * std::cos(a), 16 - 14 * std::sin(a)},
                                    {16 + 14 * std::cos(a), 16 + 14 * std::sin(a)}});
                           c.stroke(pal::white, 3);
                         }
                         break;
                       case ParticleShape::Ring:
                         // A 4-wide stroke on radius 12 covers 10 to 14 from the centre, leaving 2
                         // clear at the canvas edge.
                         c.circle(16, 16, 12);
                         c.stroke(pal::white, 4);
                         break;
                       case ParticleShape::Drop:
                         // The outline is symmetrical about x = 16, with its narrow end at the
                         // top.
                         c.blob({{16, 2}, {24, 16}, {22, 26}, {16, 30}, {10, 26}, {8, 16}});
                         c.fill(pal::white);
                         break;
                     }
                   },
                   "particle texture, white on alpha"});
  }
  return out;
}

}  // namespace assetgen
