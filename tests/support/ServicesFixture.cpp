// The per-test services.
#include "support/ServicesFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace stagekit::test {
namespace {

// mkdtemp overwrites the six X's in the pattern's own buffer, so the string then names the folder
// really created; a failure marks the test failed without stopping it.
std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sk-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
  }
  return pattern + "/";
}

}  // namespace

ServicesFixture::ServicesFixture()
    : root_(makeTempFolder()),
      previousFiles_(FileUtils::getInstance()),
      previousAudio_(AudioEngine::getInstance()),
      previousDevice_(Device::getInstance()),
      previousStore_(UserDefault::getInstance()) {
  files_.setSearchPaths({SK_RESOURCES_DIR});
  files_.setWritablePath(root_ + "writable/");
  // Needs the writable path set just above, since the store's file path is built from it.
  store_ =
      std::make_unique<SqliteUserDefault>(files_.getWritablePath() + SqliteUserDefault::kFileName);
  FileUtils::setInstance(&files_);
  AudioEngine::setInstance(&audio_);
  Device::setInstance(&device_);
  UserDefault::setInstance(store_.get());
}

ServicesFixture::~ServicesFixture() {
  FileUtils::setInstance(previousFiles_);
  AudioEngine::setInstance(previousAudio_);
  Device::setInstance(previousDevice_);
  UserDefault::setInstance(previousStore_);
  // Closed only after the previous store is installed again, so UserDefault never points at a
  // destroyed one, and before its folder is deleted.
  store_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

SqliteUserDefault& ServicesFixture::reopenStore() {
  // Copied first, because the store that knows the path is destroyed next.
  std::string path = store_->getFilePath();
  store_.reset();
  store_ = std::make_unique<SqliteUserDefault>(path);
  // The installed pointer still refers to the destroyed store until this call; references taken
  // earlier from store() are dangling.
  UserDefault::setInstance(store_.get());
  return *store_;
}

}  // namespace stagekit::test
