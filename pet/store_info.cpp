#include "pet/store_info.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "pet/message_box.h"
#include "pet/object_catalogue.h"
#include "pet/string_table.h"
#include "platform/core/archive.h"
#include "platform/core/debug_trace.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr const char* kStoreInfoPath = ".\\rooms\\StoreInfo.dat";
constexpr const char* kRoomsFolder = ".\\rooms\\";
// The shop's counts have two digits: a file holding more (or less than none)
// gives the nearest the game can show and sell.
constexpr int kMaxStock = 99;

// Set when the file on disk could not be read: it must not be overwritten
// before it is kept aside.
bool g_bStoreInfoUnread = false;

// Stock the last load found for types the catalogue lacks (a row left out
// for missing assets): written back as read, so it is there again once the
// row loads.
std::vector<std::pair<int, int>> g_uncataloguedStock;

std::filesystem::path StoreInfoFile() { return platform::GamePath::Resolve(kStoreInfoPath); }

}  // namespace

bool LoadStoreInfo() {
  const std::filesystem::path file = StoreInfoFile();
  g_bStoreInfoUnread = false;
  g_uncataloguedStock.clear();
  if (!platform::Files::Exists(file)) return false;
  platform::ArchiveReader in;
  if (!in.LoadFile(file)) {
    g_bStoreInfoUnread = true;
    ReportFileOpenError(kStoreInfoPath);
    return false;
  }
  const std::int32_t count = in.ReadI32();
  std::vector<std::pair<int, int>> records;
  if (count >= 0 && static_cast<std::size_t>(count) <= in.Remaining() / 8) {
    for (std::int32_t k = 0; k < count; ++k) {
      const int type = in.ReadI32();
      const int stock = std::clamp(in.ReadI32(), 0, kMaxStock);
      records.emplace_back(type, stock);
    }
  }
  if (in.Failed() || count < 0 || records.size() != static_cast<std::size_t>(count)) {
    g_bStoreInfoUnread = true;
    ReportFileDamaged(kStoreInfoPath);
    return false;
  }
  for (const auto& [type, stock] : records) {
    if (ObjectTypeEntry* entry = FindObjectType(type)) {
      entry->m_nStock = stock;
    } else if (stock > 0) {
      g_uncataloguedStock.emplace_back(type, stock);
    }
  }
  return true;
}

bool SaveStoreInfo() {
  const std::filesystem::path file = StoreInfoFile();
  if (!platform::Files::IsFolder(platform::GamePath::Resolve(kRoomsFolder))) {
    platform::DebugTrace(FormatWithPath("ERROR: %s  File not badpath\n", kStoreInfoPath));
    return false;
  }
  if (g_bStoreInfoUnread && platform::Files::Exists(file)) {
    std::filesystem::path aside = file;
    aside += ".bad";
    if (!platform::Files::Rename(file, aside)) {
      platform::DebugTrace(FormatWithPath("ERROR: %s cannot be kept aside; not overwritten", kStoreInfoPath));
      return false;
    }
  }
  g_bStoreInfoUnread = false;

  platform::ArchiveWriter out;
  std::vector<std::pair<int, int>> records;
  for (const ObjectTypeEntry& entry : g_ObjectTypes) {
    if (entry.m_nStock > 0) records.emplace_back(entry.m_nType, entry.m_nStock);
  }
  for (const auto& [type, stock] : g_uncataloguedStock) {
    if (FindObjectType(type) == nullptr) records.emplace_back(type, stock);
  }
  out.WriteI32(static_cast<std::int32_t>(records.size()));
  for (const auto& [type, stock] : records) {
    out.WriteI32(type);
    out.WriteI32(stock);
  }
  if (out.SaveTo(file)) return true;
  ReportFileWriteError(kStoreInfoPath);
  return false;
}
