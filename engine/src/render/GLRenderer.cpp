#include "stagekit/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "FillCuts.h"
#include "PictureDecodes.h"
#include "RunJoins.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Log.h"
#include "stagekit/Node.h"
#include "stagekit/TextureCache.h"

namespace stagekit {

namespace {

// Quads per draw call: four vertices each, addressed by 16-bit indices.
constexpr std::size_t kMaxQuadsPerDraw = 65536 / 4;

// The projection is packed into one vector: xy scales a position and zw shifts it, which is enough
// for a flat scene without a matrix.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Attribute locations fixed by hand, so that flush can use them without asking the program for
// them.
enum Attribute : GLuint { kPosition = 0, kUv = 1, kColor = 2 };

// Logs the info log of a shader or program whose compile or link status is false.
void checkStatus(GLuint object, GLenum status, decltype(&glGetShaderiv) getStatus,
                 decltype(&glGetShaderInfoLog) getLog, const char* failure) {
  // The two function pointers let one body serve shaders and programs, whose GL getters share the
  // same signatures. A log longer than the buffer is cut at 511 characters.
  GLint ok = 0;
  getStatus(object, status, &ok);
  if (!ok) {
    char info[512] = {};
    getLog(object, sizeof info, nullptr, info);
    SK_LOGE("GLRenderer", "%s: %s", failure, info);
  }
}

GLuint compileShader(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  checkStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
              "shader does not compile");
  return shader;
}

GLuint linkProgram() {
  GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations bound here take effect at the next link, so these calls must come before
  // glLinkProgram.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kUv, "a_uv");
  glBindAttribLocation(program, kColor, "a_color");
  glLinkProgram(program);
  checkStatus(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
              "shader program does not link");
  // The shaders are still attached, so GL only marks them for deletion and frees them together
  // with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

}  // namespace

// Two floats of position, two of texture coordinates and four colour bytes make 20 bytes. Padding
// or a new field would change the stride, and flush hands this memory to GL unconverted.
static_assert(sizeof(QuadVertex) == 20, "quad vertices are uploaded as they are");

GLRenderer::GLRenderer(int surfaceWidth, int surfaceHeight) {
  // Two triangles per quad over the corners bl, br, tl, tr.
  std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
  for (std::size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
    GLushort v = static_cast<GLushort>(q * 4);
    GLushort* i = &indices[q * 6];
    i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 2, i[4] = v + 1, i[5] = v + 3;
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);

  // Untextured quads (solid colour fills) sample one white texel.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

  quads_.reserve(4096);
  covers_.reserve(4096);
  cutBy_.reserve(4096);
  keptQuads_.reserve(4096);
  keptBatches_.reserve(256);
  quadBoxes_.reserve(4096);
  groupBoxes_.reserve(256);
  runs_.reserve(256);
  joinTo_.reserve(256);
  nextInGroup_.reserve(256);
  lastInGroup_.reserve(256);
  batches_.reserve(256);
  targets_.reserve(8);
  firstDecodes_.reserve(64);
  targets_.push_back({0, surfaceWidth, surfaceHeight, PixelRect{}});
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  boundFramebuffer_ = static_cast<uint32_t>(bound);
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  finishesBeforeSwitch_ = name && std::strstr(name, "llvmpipe");
  applyTarget(targets_.back());
}

void GLRenderer::makeProgram() {
  if (program_) return;
  program_ = linkProgram();
  projectionLocation_ = glGetUniformLocation(program_, "u_projection");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
  glUniform4fv(projectionLocation_, 1, projection_);
}

GLRenderer::~GLRenderer() {
  glDeleteTextures(1, &whiteTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  if (program_) glDeleteProgram(program_);
}

// While another target is on top, only the stored size changes; the viewport follows once
// popTarget or beginFrame applies the window again.
void GLRenderer::setSurfaceSize(int width, int height) {
  targets_.front().width = width;
  targets_.front().height = height;
  if (targets_.size() == 1) applyTarget(targets_.front());
}

void GLRenderer::bindFramebuffer(uint32_t framebuffer) {
  if (finishesBeforeSwitch_ && framebuffer != boundFramebuffer_) glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  boundFramebuffer_ = framebuffer;
}

void GLRenderer::applyTarget(const Target& target) {
  bindFramebuffer(target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  // The window shows the whole design space; a framebuffer takes one design point per pixel.
  float w = target.framebuffer == 0 ? designSize_.width : static_cast<float>(target.width);
  float h = target.framebuffer == 0 ? designSize_.height : static_cast<float>(target.height);
  projection_[0] = 2.0f / w, projection_[1] = 2.0f / h, projection_[2] = -1, projection_[3] = -1;
  // Before the program is made the projection waits for it.
  if (program_) {
    glUseProgram(program_);
    glUniform4fv(projectionLocation_, 1, projection_);
  }
  visible_ = Size(w, h);
}

void GLRenderer::prepareToDraw(Node& root) {
  // The first frame only (the one that makes the shader program): the pictures it is about to
  // decode are decoded together, on worker threads beside this one, while the program is
  // compiled and the driver readied, instead of one after the other as the frame reaches them.
  // A later screen's first frame decodes each picture on its draw, uploads it and lets its
  // pixels go before the next, so it never holds all its pictures' pixels at once.
  if (program_) return;
  const TextureCache* cache = TextureCache::getInstance();
  if (cache && cache->hasPicturesWaiting()) {
    detail::DrawnPictures drawn(visible_, firstDecodes_);
    root.visit(drawn, AffineTransform::IDENTITY);
  }
  detail::DecodeTogether decodes(firstDecodes_, true);
  makeProgram();
  if (!firstDecodes_.empty()) warmUpPipeline();  // there is a wait for it to fill
  decodes.finish();
  firstDecodes_.clear();
}

void GLRenderer::beginFrame(Size designSize) {
  flush();
  atlas_.beginFrame();
  designSize_ = designSize;
  drawCalls_ = 0;
  quadsDrawn_ = 0;
  targets_.resize(1);
  applyTarget(targets_.front());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  allChannels_ = true;
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GLRenderer::endFrame() {
  flush();
  ++framesEnded_;
  lastDrawCalls_ = drawCalls_;
  lastQuads_ = quadsDrawn_;
  const double screen = static_cast<double>(designSize_.width) * designSize_.height;
  lastFill_ = screen > 0 ? filled_ / screen : 0;
  filled_ = 0;  // canvases drawn before the next frame's drawing count in that frame
  // While the GL work of this frame runs, pictures made but not yet drawn are decoded ahead.
  if (TextureCache* cache = TextureCache::getInstance()) cache->decodeAhead();
}

void GLRenderer::drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                           BlendFunc blend) {
  // Pictures parked off the target or scaled to nothing cost nothing: they neither draw nor
  // break a batch, and a picture not yet decoded stays so.
  std::size_t firstVisible = 0;
  while (firstVisible < count && detail::outsideTarget(quads[firstVisible], visible_))
    ++firstVisible;
  if (firstVisible == count) return;
  quads += firstVisible;
  count -= firstVisible;
  GLTexture::Binding binding;
  bool onPage = false;
  const auto* glTexture = dynamic_cast<const GLTexture*>(texture);
  if (glTexture) {
    // The first frame makes no atlas page (a page is a large clear allocation, which start-up
    // would wait for): its pictures draw alone and are packed from the next frame on.
    binding = glTexture->bindIn(atlasEnabled_ ? &atlas_ : nullptr, framesEnded_ > 0);
    onPage = binding.owner != glTexture;
  } else if (AtlasPage* page = !batches_.empty() && batches_.back().onPage
                                   ? static_cast<AtlasPage*>(batches_.back().owner.get())
                               : atlasEnabled_ ? atlas_.currentPage()
                                               : nullptr) {
    // A solid fill samples the white block of the page in use, and joins its batch.
    binding = {page->getGLName(), page->whiteRect(), page};
    onPage = true;
  }
  if (binding.glName == 0) binding.glName = whiteTexture_;  // a fill, or a texture without GL

  // Binding decoded the picture (on its first draw), so where it shows is known by now.
  const PixelCoverage* coverage = glTexture ? &glTexture->getCoverage() : nullptr;
  const bool cut =
      fillCuts_ && coverage && coverage->known && detail::clearSourceKeepsTarget(blend);
  // A solid fill, or the solid part of a picture, replaces what it covers at full opacity.
  const bool opaqueSource = fillCuts_ && detail::opaqueSourceReplacesTarget(blend) &&
                            (!texture || (coverage && coverage->known));
  const int width = texture ? texture->getPixelsWide() : 0;
  const int height = texture ? texture->getPixelsHigh() : 0;
  const std::size_t first = quads_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && detail::outsideTarget(quads[i], visible_)) continue;
    Quad q = quads[i];
    if (cut && !detail::cutToCoverage(q, *coverage, width, height)) continue;
    detail::Box cover;
    if (!opaqueSource || !detail::coverBox(q, texture ? coverage : nullptr, width, height, cover)) {
      cover = detail::Box{};
    }
    quads_.push_back(q);
    covers_.push_back(cover);
  }
  if (quads_.size() == first) return;  // nothing of the picture shows
  if (batches_.empty() || batches_.back().glName != binding.glName ||
      batches_.back().blend != blend) {
    batches_.push_back(
        {binding.glName, RefPtr<Ref>(const_cast<Ref*>(binding.owner)), onPage, blend, first, 0});
  }
  if (onPage) {
    // Carry the picture's 0..1 coordinates onto its place on the page.
    const AtlasRect& r = binding.rect;
    const float du = r.u1 - r.u0, dv = r.v1 - r.v0;
    for (std::size_t i = first; i < quads_.size(); ++i) {
      for (QuadVertex* v : {&quads_[i].bl, &quads_[i].br, &quads_[i].tl, &quads_[i].tr}) {
        v->uv = Vec2(r.u0 + v->uv.x * du, r.v0 + v->uv.y * dv);
      }
    }
  }
  batches_.back().quadCount += quads_.size() - first;
}

void GLRenderer::dropHiddenQuads() {
  // From the last quad back, the largest opaque boxes met so far (all queued after the quad
  // looked at): a quad inside one of them is replaced there pixel for pixel, whatever lies
  // between, so it is not drawn; an upright quad lying across one is drawn only outside it.
  // Other targets, clears and colour masks flush first, so they never fall in between.
  constexpr std::size_t kCovers = 8;
  // Parts are cut off only when that saves a sixty-fourth of the target or more.
  const float worthCutting = visible_.width * visible_.height / 64;
  // Each part reaches this far under the cover, so the seams leave no pixel unfilled.
  constexpr float kOverlap = 1;
  detail::Box covers[kCovers];
  std::size_t coverCount = 0;
  const detail::Box target{0, 0, visible_.width, visible_.height};
  const detail::Box none{};
  cutBy_.assign(quads_.size(), none);
  bool changed = false;
  for (std::size_t i = quads_.size(); i-- > 0;) {
    const Quad& q = quads_[i];
    const detail::Box box = detail::boundsOf(q).meet(target);
    const detail::Box* best = nullptr;
    float bestOverlap = 0;
    for (const detail::Box* c = covers; c != covers + coverCount; ++c) {
      if (c->contains(box)) {
        best = c;
        bestOverlap = -1;  // wholly hidden
        break;
      }
      const float overlap = c->meet(box).area();
      if (overlap > bestOverlap) best = c, bestOverlap = overlap;
    }
    if (best && (bestOverlap < 0 || bestOverlap >= worthCutting)) {
      detail::Box upright;
      if (bestOverlap < 0) {
        cutBy_[i] = target;  // the whole quad goes
        changed = true;
      } else if (detail::uprightBox(q, upright) && detail::showsUprightRect(q)) {
        cutBy_[i] = *best;
        changed = true;
      }
      if (bestOverlap < 0) continue;
    }
    const detail::Box& cover = covers_[i];
    if (cover.isEmpty()) continue;
    const detail::Box inside = cover.meet(target);
    if (coverCount < kCovers) {
      covers[coverCount++] = inside;
    } else {
      detail::Box* smallest = std::min_element(
          covers, covers + kCovers,
          [](const detail::Box& a, const detail::Box& b) { return a.area() < b.area(); });
      if (smallest->area() < inside.area()) *smallest = inside;
    }
  }
  if (!changed) return;
  // The queue again, batch by batch, with hidden quads left out and cut ones as their parts;
  // batches left empty go, and neighbours that now bind the same texture under the same blend
  // draw as one.
  keptQuads_.clear();
  keptBatches_.clear();
  for (Batch& batch : batches_) {
    const std::size_t start = keptQuads_.size();
    for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
      const detail::Box& cut = cutBy_[q];
      if (cut.isEmpty()) {
        keptQuads_.push_back(quads_[q]);
      } else if (!cut.contains(target)) {
        detail::QuadPart parts[4];
        const int n = detail::partsOutside(quads_[q], cut, kOverlap, parts);
        if (n == 0) keptQuads_.push_back(quads_[q]);
        for (int p = 0; p < n; ++p) keptQuads_.push_back(detail::partOf(quads_[q], parts[p]));
      }
    }
    const std::size_t kept = keptQuads_.size() - start;
    if (kept == 0) continue;
    if (!keptBatches_.empty() && keptBatches_.back().glName == batch.glName &&
        keptBatches_.back().blend == batch.blend) {
      keptBatches_.back().quadCount += kept;
      continue;
    }
    batch.firstQuad = start;
    batch.quadCount = kept;
    keptBatches_.push_back(std::move(batch));
  }
  quads_.swap(keptQuads_);
  batches_.swap(keptBatches_);
  keptBatches_.clear();  // the moved-from batches
}

void GLRenderer::warmUpPipeline() {
  // One quad of no colour through the program, the blend and the vertex layout every frame
  // uses: it leaves each pixel as it was (the source is 0 under ONE, ONE_MINUS_SRC_ALPHA), and
  // the driver builds what drawing needs now (on a software driver, its shading and setup code:
  // about 5 ms) instead of at the frame's first draw. Not counted as a draw of the frame.
  const Color4B none{0, 0, 0, 0};
  const Quad quad{{{0, 0}, {0, 1}, none},
                  {{1, 0}, {1, 1}, none},
                  {{0, 1}, {0, 0}, none},
                  {{1, 1}, {1, 0}, none}};
  glUseProgram(program_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);
  enableQuadAttributes();
  setVertexLayout(0);
  bindTexture(whiteTexture_);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

void GLRenderer::enableQuadAttributes() {
  glEnableVertexAttribArray(kPosition);
  glEnableVertexAttribArray(kUv);
  glEnableVertexAttribArray(kColor);
}

void GLRenderer::setVertexLayout(uintptr_t base) {
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(base + offsetof(QuadVertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(base + offsetof(QuadVertex, uv)));
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(base + offsetof(QuadVertex, color)));
}

void GLRenderer::joinRuns() {
  const std::size_t count = batches_.size();
  if (count < 3) return;  // two runs differ, so they cannot join
  runs_.clear();
  for (const Batch& b : batches_) runs_.push_back({b.glName, b.blend, b.firstQuad, b.quadCount});
  quadBoxes_.clear();
  for (const Quad& q : quads_) quadBoxes_.push_back(detail::boundsOf(q));
  joinTo_.resize(count);
  groupBoxes_.resize(count);
  detail::joinRuns(runs_.data(), count, quadBoxes_.data(), joinTo_.data(), groupBoxes_.data());
  // Each group's runs in their order: a list through nextInGroup_ from its leader.
  nextInGroup_.assign(count, count);
  lastInGroup_.resize(count);
  bool joined = false;
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t lead = joinTo_[r];
    if (lead != r) {
      nextInGroup_[lastInGroup_[lead]] = r;
      joined = true;
    }
    lastInGroup_[lead] = r;
  }
  if (!joined) return;
  keptQuads_.clear();
  keptBatches_.clear();
  for (std::size_t g = 0; g < count; ++g) {
    if (joinTo_[g] != g) continue;
    const std::size_t start = keptQuads_.size();
    for (std::size_t r = g; r < count; r = nextInGroup_[r]) {
      const auto first = quads_.begin() + static_cast<std::ptrdiff_t>(batches_[r].firstQuad);
      keptQuads_.insert(keptQuads_.end(), first,
                        first + static_cast<std::ptrdiff_t>(batches_[r].quadCount));
    }
    Batch& lead = batches_[g];
    lead.firstQuad = start;
    lead.quadCount = keptQuads_.size() - start;
    keptBatches_.push_back(std::move(lead));
  }
  quads_.swap(keptQuads_);
  batches_.swap(keptBatches_);
  keptBatches_.clear();  // the moved-from batches
}

void GLRenderer::bindTexture(uint32_t glName) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, glName ? glName : whiteTexture_);
}

void GLRenderer::flush() {
  if (batches_.empty()) return;
  if (fillCuts_) dropHiddenQuads();
  if (runJoins_) joinRuns();
  const detail::Box target{0, 0, visible_.width, visible_.height};
  PixelRect& drawn = targets_.back().drawn;
  for (const Quad& q : quads_) {
    filled_ += detail::areaInside(q, target);
    drawn = detail::unite(drawn, detail::pixelsUnder(detail::boundsOf(q), target));
  }
  makeProgram();
  glUseProgram(program_);
  glEnable(GL_BLEND);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, quads_.size() * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
  enableQuadAttributes();

  for (const Batch& batch : batches_) {
    bindTexture(batch.glName);
    glBlendFunc(batch.blend.src, batch.blend.dst);
    for (std::size_t done = 0; done < batch.quadCount;) {
      std::size_t n = std::min(kMaxQuadsPerDraw, batch.quadCount - done);
      setVertexLayout(static_cast<uintptr_t>((batch.firstQuad + done) * sizeof(Quad)));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
      ++drawCalls_;
      done += n;
    }
    quadsDrawn_ += batch.quadCount;
  }
  quads_.clear();
  covers_.clear();
  batches_.clear();  // releases the textures held for drawing
}

void GLRenderer::setColorMask(bool red, bool green, bool blue, bool alpha) {
  flush();
  glColorMask(red, green, blue, alpha);
  allChannels_ = red && green && blue && alpha;
}

void GLRenderer::pushTarget(uint32_t framebuffer, int width, int height) {
  flush();
  targets_.push_back({framebuffer, width, height, PixelRect{}});
  applyTarget(targets_.back());
}

PixelRect GLRenderer::popTarget() {
  flush();
  const PixelRect drawn = targets_.back().drawn;
  if (targets_.size() > 1) targets_.pop_back();
  applyTarget(targets_.back());
  return drawn;
}

void GLRenderer::clearTarget(Color4F color) {
  flush();
  targets_.back().drawn = PixelRect{};
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reads from the target now bound, with y counted from its bottom edge as GL does, although the
// returned rows start at the top. A width or height of zero gives an empty result.
std::vector<uint8_t> GLRenderer::readPixels(int x, int y, int width, int height) {
  flush();
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up; hand them back top row first.
  std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  // Rows are swapped from both ends inwards. With 5 rows, 0 and 4 then 1 and 3 change places, and
  // the middle row stays.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    uint8_t* a = &pixels[top * stride];
    uint8_t* b = &pixels[bottom * stride];
    std::copy(a, a + stride, row.data());
    std::copy(b, b + stride, a);
    std::copy(row.data(), row.data() + stride, b);
  }
  return pixels;
}

}  // namespace stagekit
