// The property-list reader: valid documents into values, malformed ones rejected whole.
#include <gtest/gtest.h>

#include <fstream>

#include "support/LogRecorder.h"
#include "stagekit/PlistReader.h"
#include "support/ServicesFixture.h"

using namespace stagekit;
using stagekit::test::LogRecorder;

namespace {

// Wraps short bodies in a full property-list document and runs them through PlistReader::parse,
// comparing the resulting Value with one built by hand, or checking that a bad document leaves a
// null root and an error text. The later tests cover the limits on depth and size, the separate
// parsePoint helper, and the FileUtils calls that load a list from disk, where a failure shows as
// an empty container and one logged error.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         body + "\n</plist>\n";
}

// Only the arrays count towards the depth here: the plist element around them is extra, as a depth
// of exactly kMaxDepth has to pass.
std::string nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += "<array>";
    close += "</array>";
  }
  return plist(open + close);
}

// Gives a braced list of pairs a definite type, so the case tables can nest dictionaries inside
// Value(...).
ValueMap map(std::initializer_list<std::pair<const std::string, Value>> entries) {
  return ValueMap(entries);
}

TEST(PlistReaderTest, ReadsEveryValueType) {
  struct Case {
    const char* name;
    std::string body;
    Value expected;
  };
  // Blanks matter in strings but are trimmed around integers and skipped inside data: SGVs gives
  // Hel and bG8= gives lo, together Hello. The big integer, 9000000000, does not fit in 32 bits.
  // Dates stay as text.
  const Case cases[] = {
      {"string", "<string>Hello  (3) &amp; &lt;you&gt;</string>", Value("Hello  (3) & <you>")},
      {"string keeps blanks", "<string>  </string>", Value("  ")},
      {"empty string", "<string/>", Value("")},
      {"cdata", "<string><![CDATA[a<b]]></string>", Value("a<b")},
      {"utf-8", "<string>Привет 你好</string>", Value("Привет 你好")},
      {"integer", "<integer> -42 </integer>", Value(int64_t{-42})},
      {"big integer", "<integer>9000000000</integer>", Value(int64_t{9000000000})},
      {"real", "<real>0.5</real>", Value(0.5)},
      {"real exponent", "<real>-1.5e2</real>", Value(-150.0)},
      {"real integer text", "<real>3</real>", Value(3.0)},
      {"true", "<true/>", Value(true)},
      {"false", "<false/>", Value(false)},
      {"date", "<date>2024-01-02T03:04:05Z</date>", Value("2024-01-02T03:04:05Z")},
      {"data", "<data>\n  SGVs\n  bG8=\n</data>", Value(ValueData{'H', 'e', 'l', 'l', 'o'})},
      {"empty data", "<data></data>", Value(ValueData{})},
      {"empty dict", "<dict>\n</dict>", Value(ValueMap{})},
      {"empty array", "<array/>", Value(ValueVector{})},
      {"array", "<array><string>a</string><integer>1</integer><true/></array>",
       Value(ValueVector{Value("a"), Value(1), Value(true)})},
      {"dict", "<dict><key>b</key><real>2</real><key>a</key><array/></dict>",
       Value(map({{"b", Value(2.0)}, {"a", Value(ValueVector{})}}))},
      {"repeated key keeps the last",
       "<dict><key>k</key><integer>1</integer>"
       "<key>k</key><integer>2</integer></dict>",
       Value(map({{"k", Value(2)}}))},
      {"empty key", "<dict><key/><string>x</string></dict>", Value(map({{"", Value("x")}}))},
      {"comments are skipped", "<!-- c --><dict><!-- c --><key>k</key><!-- c --><true/></dict>",
       Value(map({{"k", Value(true)}}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value root;
    std::string error;
    // The error text is streamed into the failure message, so a refused document says why.
    EXPECT_TRUE(PlistReader::parse(plist(c.body), root, error)) << error;
    EXPECT_EQ(root, c.expected);
  }
}

TEST(PlistReaderTest, RejectsMalformedDocumentsWhole) {
  struct Case {
    const char* name;
    std::string document;
  };
  // These rows hold whole documents, not bodies, because some of them break the wrapper itself.
  // The overflowing integer is past the 64-bit limit of about 9.2e18. In the dangling case SGVs
  // makes three bytes and the lone b carries only six bits, too few for another byte.
  const Case cases[] = {
      {"empty", ""},
      {"blank", " \n\t "},
      {"not xml", "hello"},
      {"unclosed", plist("<dict><key>a</key><string>x</string>")},
      {"mismatched tags", plist("<array><string>x</array></string>")},
      {"no plist root", "<dict><key>a</key><true/></dict>"},
      {"two roots", plist("<true/>") + "<plist><true/></plist>"},
      {"empty plist", plist("")},
      {"two values", plist("<true/><false/>")},
      {"stray text in plist", plist("oops <true/>")},
      {"unknown element", plist("<dict><key>a</key><float>1</float></dict>")},
      {"key without value", plist("<dict><key>a</key></dict>")},
      {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>")},
      {"value without key", plist("<dict><string>x</string></dict>")},
      {"key outside dict", plist("<array><key>a</key></array>")},
      {"text in dict", plist("<dict>words<key>a</key><true/></dict>")},
      {"text in array", plist("<array>words</array>")},
      {"element in string", plist("<string>a<b/>c</string>")},
      {"element in key", plist("<dict><key>a<b/></key><true/></dict>")},
      {"bad integer", plist("<integer>12abc</integer>")},
      {"real as integer", plist("<integer>1.5</integer>")},
      {"empty integer", plist("<integer/>")},
      {"overflowing integer", plist("<integer>99999999999999999999</integer>")},
      {"bad real", plist("<real>one</real>")},
      {"text in true", plist("<true>yes</true>")},
      {"bad base64", plist("<data>SGV*bG8=</data>")},
      {"base64 after padding", plist("<data>SGU=bG8=</data>")},
      {"base64 dangling digit", plist("<data>SGVsb</data>")},
      {"deep nesting", nested(PlistReader::kMaxDepth + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as a non-null value, so the null check below proves that a failed parse clears the
    // result and does not just leave it alone.
    Value root(7);
    std::string error;
    EXPECT_FALSE(PlistReader::parse(c.document, root, error));
    EXPECT_TRUE(root.isNull());
    EXPECT_FALSE(error.empty());
  }
}

TEST(PlistReaderTest, NestingAndSizeAreBounded) {
  Value root;
  std::string error;
  // The limit is inclusive: kMaxDepth nested arrays pass, and one more is refused in the table of
  // malformed documents.
  EXPECT_TRUE(PlistReader::parse(nested(PlistReader::kMaxDepth), root, error)) << error;
  // The string's text alone fills the byte limit, so the tags around it push the document over.
  std::string huge =
      plist("<string>" + std::string(PlistReader::kMaxDocumentBytes, 'x') + "</string>");
  EXPECT_FALSE(PlistReader::parse(huge, root, error));
  // The wording shows that the size was the reason, as the document is otherwise well formed.
  EXPECT_NE(error.find("larger"), std::string::npos);
}

TEST(PlistReaderTest, ParsesPointTexts) {
  struct Case {
    const char* text;
    bool valid;
    Vec2 point;
  };
  // Blanks may surround the braces and the numbers, and signs and exponents are read, so -2e1 is
  // -20. Exactly two numbers with a comma between them are needed. A text of nan is refused
  // although common float parsers accept it.
  const Case cases[] = {
      {"{12.5,-40}", true, {12.5f, -40}},
      {"{ 0.5, 0.5 }", true, {0.5f, 0.5f}},
      {" {3,4} ", true, {3, 4}},
      {"{+1,-2e1}", true, {1, -20}},
      {"{1,2", false, {}},
      {"1,2", false, {}},
      {"{1;2}", false, {}},
      {"{1,2,3}", false, {}},
      {"{,}", false, {}},
      {"{a,b}", false, {}},
      {"", false, {}},
      {"{nan,1}", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the wrong answer, so parsePoint has to set the flag in both directions.
    bool valid = !c.valid;
    Vec2 point = parsePoint(c.text, &valid);
    EXPECT_EQ(valid, c.valid);
    // A refused text gives the default point, with nothing kept from the part that could be read:
    // {1,2 does not yield 1 and 2.
    EXPECT_EQ(point, c.point);
  }
}

using PlistFileTest = stagekit::test::ServicesTest;

TEST_F(PlistFileTest, FilesGiveOneErrorAndAnEmptyResultWhenUnusable) {
  // Lets the bare file names below resolve to the files written here.
  services.files().setSearchPaths({services.tempDir()});
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(services.tempDir() + name) << text;
  };
  write("Level2PhysicsData.plist",
        plist("<dict><key>bodies</key><dict><key>Level2_Hurdle1</key><dict><key>anchorpoint</key>"
              "<string>{ 0.5, 0.25 }</string></dict></dict></dict>"));
  write("list.plist", plist("<array><integer>1</integer></array>"));
  write("empty.plist", "");
  write("broken.plist", plist("<dict><key>a</key>"));

  // The shape data is three dictionaries deep: bodies, then the body's name, then its anchorpoint
  // text.
  ValueMap shapes = services.files().getValueMapFromFile("Level2PhysicsData.plist");
  const Value& anchor = valueForKey(
      valueForKey(valueForKey(shapes, "bodies").asValueMap(), "Level2_Hurdle1").asValueMap(),
      "anchorpoint");
  EXPECT_EQ(parsePoint(anchor.asString()), Vec2(0.5f, 0.25f));
  EXPECT_EQ(services.files().getValueVectorFromFile("list.plist").size(), 1u);

  struct Case {
    const char* name;
    bool asMap;
  };
  // The last two files are well formed but have the wrong kind of root for the call: an array
  // asked for as a map, and a dictionary asked for as a vector. Both count as unusable, just like
  // a missing file.
  for (Case c : {Case{"missing.plist", true}, Case{"empty.plist", true}, Case{"broken.plist", true},
                 Case{"list.plist", true}, Case{"Level2PhysicsData.plist", false}}) {
    SCOPED_TRACE(c.name);
    // A new recorder for each file, so the count of one error is that file's own.
    LogRecorder log;
    bool empty = c.asMap ? services.files().getValueMapFromFile(c.name).empty()
                         : services.files().getValueVectorFromFile(c.name).empty();
    EXPECT_TRUE(empty);
    // Stops the test here when there is no line, since the next check reads the first one.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(c.name), std::string::npos) << log.errors()[0];
  }
}

}  // namespace
