// Writes XML property lists: nested dicts and arrays of strings, integers and reals.
#pragma once

#include <string>

namespace assetgen {

class PlistWriter {
 public:
  PlistWriter();
  void beginDict();
  void endDict();
  void beginArray();
  void endArray();
  void key(const std::string& k);
  void string(const std::string& v);
  void integer(long long v);
  void real(double v);
  // The finished document.
  std::string finish();

 private:
  void indent();
  std::string out_;
  int depth_ = 0;
};

// Escapes &, <, > and quotes for XML text.
std::string xmlEscape(const std::string& s);

// Writes text to a file; false on failure.
bool writeText(const std::string& path, const std::string& text);

}  // namespace assetgen
