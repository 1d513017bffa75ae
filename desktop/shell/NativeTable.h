// The natives the command line may call (--native NAME=VALUE): the game registers a handler
// per name, or one fallback that takes any name; an unknown name is logged and reported.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace desktop {

class NativeTable {
 public:
  // Runs a native with its value; returns false when the name is not one it knows.
  using Fallback = std::function<bool(const std::string& name, const std::string& value)>;
  using Handler = std::function<void(const std::string& value)>;

  void add(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  void setFallback(Fallback fallback) { fallback_ = std::move(fallback); }

  // Runs the native `name`; false, with a logged error, when nobody knows it.
  bool run(const std::string& name, const std::string& value) const;

 private:
  std::map<std::string, Handler> handlers_;
  Fallback fallback_;
};

}  // namespace desktop
