// A device for tests: a settable language code and a record of the message boxes shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stagekit/Device.h"

namespace stagekit {

class RecordingDevice : public Device {
 public:
  struct MessageBox {
    std::string message;
    std::string title;
  };

  explicit RecordingDevice(std::string languageCode = "en")
      : languageCode_(std::move(languageCode)) {}

  std::string getLanguageCode() override { return languageCode_; }
  void showMessageBox(const std::string& message, const std::string& title) override {
    messageBoxes_.push_back({message, title});
  }

  void setLanguageCode(std::string code) { languageCode_ = std::move(code); }
  // Every message box shown so far, in order.
  const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }

 private:
  std::string languageCode_;
  std::vector<MessageBox> messageBoxes_;
};

}  // namespace stagekit
