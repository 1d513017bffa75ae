/*
 * Builds a property list as one growing string, and writes finished text to disk. The constructor
 * puts the XML header into out_, the begin, end and value calls append indented lines to it, and
 * finish returns a copy with the root element closed. depth_ sets the indentation and follows the
 * nesting, so begin and end calls must pair up.
 */
#include "PlistWriter.h"

#include <cstdio>

namespace assetgen {

// Looks at one input character at a time, so the & of an entity it has just added is not escaped
// again: R&D becomes R&amp;D.
std::string xmlEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    switch (c) {
      case '&':
        o += "&amp;";
        break;
      case '<':
        o += "&lt;";
        break;
      case '>':
        o += "&gt;";
        break;
      case '"':
        o += "&quot;";
        break;
      default:
        o += c;
    }
  }
  return o;
}

PlistWriter::PlistWriter() {
  out_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
}

void PlistWriter::indent() {
  out_.append(depth_ * 2, ' ');
}

void PlistWriter::beginDict() {
  indent();
  out_ += "<dict>\n";
  ++depth_;
}
void PlistWriter::endDict() {
  // Stepping out before indenting lines the closing tag up with its opening one.
  --depth_;
  indent();
  out_ += "</dict>\n";
}
void PlistWriter::beginArray() {
  indent();
  out_ += "<array>\n";
  ++depth_;
}
void PlistWriter::endArray() {
  --depth_;
  indent();
  out_ += "</array>\n";
}
void PlistWriter::key(const std::string& k) {
  indent();
  out_ += "<key>" + xmlEscape(k) + "</key>\n";
}
void PlistWriter::string(const std::string& v) {
  indent();
  out_ += "<string>" + xmlEscape(v) + "</string>\n";
}
void PlistWriter::integer(long long v) {
  indent();
  out_ += "<integer>" + std::to_string(v) + "</integer>\n";
}
void PlistWriter::real(double v) {
  char buf[64];
  // Keeps six significant digits: 1234567 comes out as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  indent();
  out_ += std::string("<real>") + buf + "</real>\n";
}
std::string PlistWriter::finish() {
  return out_ + "</plist>\n";
}

bool writeText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose stands first so that the file is closed even after a short write; its own failure
  // counts too, as buffered data may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
