#include "stagekit/RenderTexture.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "FillCuts.h"
#include "ResourcePath.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {

// Where a canvas shows once cleared to a colour: nowhere when clear, everywhere otherwise
// (opaque everywhere at alpha 1); not known when the clear left some channels as they were.
PixelCoverage clearedTo(int width, int height, float r, float g, float b, float a,
                        bool allChannels = true) {
  if (!allChannels) return PixelCoverage{};
  if (r == 0 && g == 0 && b == 0 && a == 0) {
    PixelCoverage nothing;
    nothing.known = true;
    return nothing;
  }
  PixelCoverage c = PixelCoverage::opaqueWhole(width, height);
  if (a < 1) c.opaque = false, c.solid = PixelRect{};
  return c;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
  if (!Node::init()) return false;
  if (width <= 0 || height <= 0) {
    SK_LOGE("RenderTexture", "cannot make a %d x %d canvas", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  texture_ = GLTexture::createBlank("render texture", width, height);
  sprite_ = Sprite::createWithTexture(texture_.get());
  // Framebuffer rows run bottom-up: the sprite shows them the right way round.
  sprite_->setFlippedY(true);
  sprite_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  sprite_->setPosition(Vec2::ZERO);
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  prepareTarget();  // with GL, the canvas exists (and is clear) from now on
  return true;
}

RenderTexture::~RenderTexture() {
  // Destroyed between begin() and end(): the renderer must not go on drawing into a framebuffer
  // that is deleted next.
  if (activeRenderer_) activeRenderer_->popTarget();
  // A framebuffer name has meaning only in the context that made it; in a later context the same
  // number could belong to something else.
  if (framebuffer_ && framebufferGeneration_ == GLSurface::contextGeneration() &&
      SDL_GL_GetCurrentContext()) {
    glDeleteFramebuffers(1, &framebuffer_);
  }
}

GLRenderer* RenderTexture::prepareTarget() {
  Director* director = Director::getInstance();
  auto* renderer = director ? dynamic_cast<GLRenderer*>(director->getRenderer()) : nullptr;
  if (!renderer || !SDL_GL_GetCurrentContext()) return nullptr;
  if (framebuffer_ && framebufferGeneration_ == GLSurface::contextGeneration()) return renderer;

  GLuint colour = texture_->getGLName();
  if (!colour) return nullptr;
  GLint former = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &former);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  renderer->bindFramebuffer(fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    texture_->setCoverage(clearedTo(width_, height_, 0, 0, 0, 0, renderer->writesAllChannels()));
  }
  renderer->bindFramebuffer(static_cast<GLuint>(former));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    SK_LOGE("RenderTexture", "framebuffer of %d x %d is incomplete (0x%x)", width_, height_,
            status);
    glDeleteFramebuffers(1, &fbo);
    return nullptr;
  }
  framebuffer_ = fbo;
  framebufferGeneration_ = GLSurface::contextGeneration();
  return renderer;
}

void RenderTexture::begin() {
  if (activeRenderer_) return;  // already drawing into this canvas
  Director* director = Director::getInstance();
  // Quads queued so far belong to the former target, so they are drawn before the switch.
  if (director && director->getRenderer()) director->getRenderer()->flush();
  activeRenderer_ = prepareTarget();
  if (activeRenderer_) activeRenderer_->pushTarget(framebuffer_, width_, height_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::end() {
  if (!activeRenderer_) {
    // No GL: the nodes visited went to the director's renderer, which drew nothing.
    return;
  }
  // Draws everything queued into the canvas first; the canvas now shows also where it drew.
  const PixelRect drawn = activeRenderer_->popTarget();
  activeRenderer_ = nullptr;
  if (!drawn.isEmpty() && texture_->getCoverage().known) {
    PixelCoverage c = texture_->getCoverage();
    c.visible = detail::unite(c.visible, drawn);
    c.opaque = false;  // what was drawn may have let light through
    c.solid = PixelRect{};
    texture_->setCoverage(c);
  }
}

void RenderTexture::clear(float r, float g, float b, float a) {
  if (activeRenderer_) {
    activeRenderer_->clearTarget({r, g, b, a});
    texture_->setCoverage(
        clearedTo(width_, height_, r, g, b, a, activeRenderer_->writesAllChannels()));
    return;
  }
  if (GLRenderer* renderer = prepareTarget()) {
    renderer->pushTarget(framebuffer_, width_, height_);
    renderer->clearTarget({r, g, b, a});
    renderer->popTarget();
    texture_->setCoverage(clearedTo(width_, height_, r, g, b, a, renderer->writesAllChannels()));
  }
}

RefPtr<Image> RenderTexture::newImage() {
  std::vector<uint8_t> pixels;
  if (GLRenderer* renderer = prepareTarget()) {
    // Between begin() and end() the target is already pushed, and popping it here would end the
    // caller's drawing early.
    bool nested = activeRenderer_ != nullptr;
    if (!nested) renderer->pushTarget(framebuffer_, width_, height_);
    pixels = renderer->readPixels(0, 0, width_, height_);
    if (!nested) renderer->popTarget();
  } else {
    // Transparent black of the full size, 4 bytes a pixel: a 2 x 3 canvas gives 24 zeros.
    pixels.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  }
  return RefPtr<Image>(Image::createWithPixels(width_, height_, std::move(pixels), true));
}

bool RenderTexture::saveToFile(const std::string& fileName) {
  std::string path = detail::savePathFor(fileName);
  RefPtr<Image> image = newImage();
  return image && image->saveToFile(path);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // A canvas never draws itself into itself (visiting a scene that holds it while drawing).
  if (activeRenderer_) return;
  sprite_->visit(renderer, nodeToWorld);
}

}  // namespace stagekit
