/*
 * Runs ParseToolOptions on made-up command lines and checks both its return value and the
 * variables it fills. Parse gives each line a fresh argv and fresh defaults, so no case affects
 * the next, and it captures what the parser prints to keep the test log readable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/tool_support.h"

namespace {

// An empty stop means the tool would go on. The other initial values stand for a tool's defaults.
struct Parsed {
  std::optional<int> stop;
  std::string game;
  std::string out = "default.png";
  int frames = 24;
  bool big = false;
};

// The words are taken by value because argv needs writable characters that live through the call.
// There is no closing null pointer; the parser goes by the count.
Parsed Parse(std::vector<std::string> words) {
  std::vector<char*> argv;
  std::string tool = "tool";
  argv.push_back(tool.data());
  for (std::string& word : words) argv.push_back(word.data());
  Parsed parsed;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  parsed.stop = ParseToolOptions("tool", "usage\n", static_cast<int>(argv.size()), argv.data(),
                                 {RequiredTextOption("game", parsed.game), TextOption("out", parsed.out),
                                  CountOption("frames", 1, parsed.frames), FlagOption("big", parsed.big)});
  ::testing::internal::GetCapturedStdout();
  ::testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(ToolOptionsTest, ReadsEachKindOfOptionInAnyOrder) {
  const Parsed parsed = Parse({"--big", "--frames", "7", "--game", "g", "--out", "x.png"});
  EXPECT_EQ(parsed.stop, std::nullopt);
  EXPECT_EQ(parsed.game, "g");
  EXPECT_EQ(parsed.out, "x.png");
  EXPECT_EQ(parsed.frames, 7);
  EXPECT_TRUE(parsed.big);
  // What is not given keeps its default.
  const Parsed plain = Parse({"--game", "g"});
  EXPECT_EQ(plain.out, "default.png");
  EXPECT_EQ(plain.frames, 24);
  EXPECT_FALSE(plain.big);
}

TEST(ToolOptionsTest, HelpStopsWithSuccessAndEveryBadLineWithTwo) {
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {
      {{"--help"}, 0},
      {{"--game", "g", "--help"}, 0},
      {{}, 2},                              // the required text is missing
      {{"--game"}, 2},                      // a value is missing
      {{"--game", "g", "--frames", "0"}, 2},  // under the count's low bound
      {{"--game", "g", "--frames", "3x"}, 2},
      {{"--game", "g", "--colour", "red"}, 2},
      {{"game", "g"}, 2},                   // not an option at all
  };
  for (const auto& c : cases) {
    // An empty optional equals no number, so a line that is wrongly accepted fails here as well.
    // "--help" alone gives 0 although --game is missing, because required texts are checked only
    // after the last word.
    EXPECT_EQ(Parse(c.words).stop, c.status) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
