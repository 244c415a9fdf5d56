// The shop stock file: a refused file leaves the stock as it was; the stock a
// file gives is within the shop's 0..99 and is written as a file that reads
// back as the same stock.
#include <algorithm>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "pet/object_catalogue.h"
#include "pet/store_info.h"

namespace {

const std::string kFile = "rooms/StoreInfo.dat";
constexpr int kTypes[] = {101, 102, 201, 1001, 1101};

void FillCatalogue() {
  g_ObjectTypes = {};
  for (std::size_t i = 0; i < std::size(kTypes); ++i) {
    g_ObjectTypes[i].m_nType = kTypes[i];
    g_ObjectTypes[i].m_nClass = kTypes[i] / 100 * 100;
    g_ObjectTypes[i].m_nStock = static_cast<int>(i) + 1;
  }
}

// Stock not above 0 is not written: it reads back as none.
std::vector<int> Stocks(bool owned) {
  std::vector<int> stocks;
  for (const int type : kTypes) {
    const int stock = FindObjectType(type)->m_nStock;
    stocks.push_back(owned ? std::max(stock, 0) : stock);
  }
  return stocks;
}

void WriteSeeds(const std::filesystem::path& folder) {
  FillCatalogue();
  FUZZ_CHECK(SaveStoreInfo());
  std::filesystem::copy_file(fuzz::GamePath(kFile), folder / "StoreInfo.dat",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  FillCatalogue();
  const std::vector<int> before = Stocks(false);
  std::filesystem::remove(fuzz::GamePath(kFile + ".bad"));
  fuzz::WriteGameFile(kFile, fuzz::Bytes(data, size));
  if (!LoadStoreInfo()) {
    FUZZ_CHECK(Stocks(false) == before);
    FUZZ_CHECK(fuzz::Messages().Log().size() == 1);
    return 0;
  }
  // The shop shows and sells two digits.
  for (const int stock : Stocks(false)) FUZZ_CHECK(stock >= 0 && stock <= 99);
  const std::vector<int> read = Stocks(true);
  FUZZ_CHECK(SaveStoreInfo());
  for (ObjectTypeEntry& entry : g_ObjectTypes) entry.m_nStock = 0;
  FUZZ_CHECK(LoadStoreInfo());
  FUZZ_CHECK(Stocks(false) == read);
  return 0;
}
