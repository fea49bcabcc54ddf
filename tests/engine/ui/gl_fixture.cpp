#include "gl_fixture.h"

#include "engine/render/gl_context.h"
#include "engine/render/image_file.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"
#include "tests/picture_test_skip.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::testing {

SDL_Window* GlUiTest::window_ = nullptr;
SDL_GLContext GlUiTest::context_ = nullptr;

namespace {
// The display stack and the GL driver keep what they allocate while starting up for the life of
// the process; the leak checker is not told about those allocations.
struct IgnoredByLeakChecker {
#if defined(__SANITIZE_ADDRESS__)
  IgnoredByLeakChecker() { __lsan_disable(); }
  ~IgnoredByLeakChecker() { __lsan_enable(); }
#endif
};
}  // namespace

void GlUiTest::SetUpTestSuite() {
  // Lives until the function returns, by the early return too, so each disable gets its matching
  // enable.
  [[maybe_unused]] const IgnoredByLeakChecker startingUp;
  // Leaves context_ null, which SetUp turns into a skip.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  window_ = SDL_CreateWindow("ui tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  SetGlContextAlive(context_ != nullptr);  // textures free their GL objects while it lives
  if (context_) WarmUpDriver();
}

// The driver builds its shader and texture caches on the first draw, once per process.
void GlUiTest::WarmUpDriver() {
  // A radially filled image is drawn so that this path of the renderer has run once before a test
  // does. The engine is declared before the renderer and so outlives it.
  Engine engine;
  GameObject& root = engine.scene().CreateObject("Canvas");
  root.AddComponent<Canvas>();
  Image& image = engine.scene().CreateObject("Image", &root.transform()).AddComponent<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  UiRenderer renderer;
  renderer.SetViewportSize({64, 64});
  renderer.Render();
  // Waits for the driver to finish, so that its first-draw work falls within the stretch hidden
  // from the leak checker.
  glFinish();
}

void GlUiTest::TearDownTestSuite() {
  // Comes before the context is deleted, so that textures destroyed later make no GL calls.
  SetGlContextAlive(false);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // The pointers are static, and a later suite whose SDL_Init fails must find them null to be
  // skipped.
  context_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void GlUiTest::SetUp() {
  if (!context_) SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no OpenGL 3.3 context: " << SDL_GetError());
  SDL_GL_MakeCurrent(window_, context_);
  camera.viewportSize = {540, 960};
}

// GoogleTest calls this after a skipped SetUp as well, so GL is touched only for objects that were
// really made.
void GlUiTest::TearDown() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

// Storage is sized on the first call in a test and reused after that, so the viewport size should
// be settled before it. Later calls only bind and clear.
void GlUiTest::BeginFrame(glm::vec4 clearColor, float depth) {
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width(), height());
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width(), height());
  glClearColor(clearColor.x, clearColor.y, clearColor.z, clearColor.w);
  glClearDepth(depth);
  // glClear leaves the depth buffer alone while depth writes are off, as earlier drawing may have
  // left them.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Reads whichever framebuffer is bound, so the one from BeginFrame must still be bound.
std::vector<std::uint8_t> GlUiTest::ReadPixels() const {
  const std::size_t row = static_cast<std::size_t>(width()) * 4;
  std::vector<std::uint8_t> bottomFirst(row * static_cast<std::size_t>(height()));
  // Rows must be packed without gaps to fit the buffer. With an alignment of 8, a row 5 pixels
  // wide would take 24 bytes instead of 20.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  std::vector<std::uint8_t> topFirst(bottomFirst.size());
  for (int y = 0; y < height(); ++y) {
    // GL returns the bottom row first. With a height of 3, output row 0 comes from row 2 and
    // output row 2 from row 0.
    std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height() - 1 - y)),
                row, topFirst.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return topFirst;
}

int GlUiTest::CountLit(const std::vector<std::uint8_t>& rgba) const {
  int lit = 0;
  // Only the red byte decides: 128 counts as lit, 127 does not, and green and blue play no part.
  for (std::size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] > 127 ? 1 : 0;
  return lit;
}

void GlUiTest::WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba) const {
  engine::WritePng(path, {width(), height()}, rgba);
}

}  // namespace engine::testing
