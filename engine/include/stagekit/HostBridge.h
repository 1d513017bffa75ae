// The calls the game makes into the application's Java side, one method per Java call.
// On the phone the JNI bridge (jni/) forwards each to its static Java method; on the desktop
// DesktopHostBridge logs each call and gives it a visible desktop effect; tests install a
// RecordingHostBridge. None of the calls returns anything to the game.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace stagekit {

class HostBridge {
 public:
  virtual ~HostBridge() = default;

  // Shows the cross-promotion button (`showMore` of the activity class).
  virtual void showMore() = 0;
  // Hides the cross-promotion button (`hideMore` of the activity class).
  virtual void hideMore() = 0;
  // Tells the Java side that the home screen is showing (`mainScreenTrue`).
  virtual void mainScreenTrue() = 0;
  // Tells the Java side that the home screen is not showing (`mainScreenFalse`).
  virtual void mainScreenFalse() = 0;
  // The activity class's `getInstance`; its result is dropped. Named apart from the
  // static getInstance() below, which returns the installed bridge.
  virtual void activityGetInstance() = 0;
  // Hands the language id to the Java side (`call_multilang`, as decimal text).
  virtual void call_multilang(int languageId) = 0;
  // Opens the share sheet for a picture of the writable folder, named without a folder
  // (`SaveImageAndroidJNI` of the bridge class).
  virtual void SaveImageAndroidJNI(const std::string& fileName) = 0;
  // Tells the Java side that a size report came while no scene was running
  // (`taskbarRemoveCallback` of the bridge class).
  virtual void taskbarRemoveCallback() = 0;
  // Shows a full-screen advertisement (`showInterstitialAd` of the platform activity).
  virtual void showInterstitialAd() = 0;

  // The installed bridge, or null when the host installed none (calls are then dropped).
  static HostBridge* getInstance();
  // Installs the bridge (not owned; the host keeps it alive while installed). Null uninstalls.
  static void setInstance(HostBridge* bridge);
};

// Writes each call as one line: the method name, then its argument in parentheses when it
// has one, e.g. "showMore()", "call_multilang(54)", "SaveImageAndroidJNI(Image_Save.png)".
std::string describeHostCall(const char* method, const std::string& argument = {});

// Records every call as its describeHostCall() line, in order. Safe to call from any thread.
class RecordingHostBridge : public HostBridge {
 public:
  void showMore() override;
  void hideMore() override;
  void mainScreenTrue() override;
  void mainScreenFalse() override;
  void activityGetInstance() override;
  void call_multilang(int languageId) override;
  void SaveImageAndroidJNI(const std::string& fileName) override;
  void taskbarRemoveCallback() override;
  void showInterstitialAd() override;

  // The lines recorded so far, oldest first.
  std::vector<std::string> calls() const;
  // How many recorded lines equal `line` exactly.
  std::size_t count(const std::string& line) const;
  // Forgets every recorded line.
  void clear();

 private:
  void record(std::string line);

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// The desktop stand-in for the Java side: logs every call under the tag "HostBridge" (a call
// repeated back to back, such as a per-frame one, is logged once, with its count when another
// call follows). The share copies the picture from the writable folder into the share folder
// and logs where it went; the advertisement and the promotion button are logged. It keeps no
// history, so a long run costs no memory.
class DesktopHostBridge : public HostBridge {
 public:
  // shareFolder empty: $XDG_PICTURES_DIR when set, else ~/Pictures when it exists, else the
  // writable folder's "shared/" subfolder (resolved at each share).
  explicit DesktopHostBridge(std::string shareFolder = {});

  void showMore() override;
  void hideMore() override;
  void mainScreenTrue() override;
  void mainScreenFalse() override;
  void activityGetInstance() override;
  void call_multilang(int languageId) override;
  void SaveImageAndroidJNI(const std::string& fileName) override;
  void taskbarRemoveCallback() override;
  void showInterstitialAd() override;

  // Where the next share would copy its picture to.
  std::string shareFolder() const;
  // Full path of the last picture the share copied, empty until one was copied.
  std::string lastSharedPath() const;
  // True while the Java side would show the promotion button (after showMore, until hideMore).
  bool isPromotionButtonShown() const;
  // The last call, as its describeHostCall() line ("" before the first), and how many calls
  // came in all.
  std::string lastCall() const;
  std::size_t callCount() const;

 private:
  // Logs `line` with what the call does, unless it repeats the previous call.
  void note(const std::string& line, const char* effect);

  std::string shareFolder_;
  std::string lastSharedPath_;
  bool promotionShown_ = false;
  std::string lastCall_;
  std::size_t repeats_ = 0;
  std::size_t callCount_ = 0;
};

}  // namespace stagekit
