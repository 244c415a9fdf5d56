// The shopkeeper's talk (dat/ten_com.qd): any file parses without harm; a
// found section has its key, at most ten comments, and the index of each
// clamped into them.
#include "fuzz/support/fuzz_support.h"
#include "game/rules/shop_talk.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::Bytes(data, size);
  for (const char* key : {"ai_1", "ko_1", "k"}) {
    const std::optional<CShopTalk> talk = CShopTalk::Parse(file, key, "AAAA");
    if (!talk) continue;
    FUZZ_CHECK(talk->Key() == std::string(":") + key);
    FUZZ_CHECK(talk->LastIndex() >= -1 && talk->LastIndex() < kShopTalkComments);
    for (int asked : {-5, 0, 3, kShopTalkComments + 2}) {
      int index = asked;
      talk->Comment(index);
      FUZZ_CHECK(index >= 0 && index <= std::max(talk->LastIndex(), 0));
    }
  }
  return 0;
}
