/*
 * Keeps a fixed array of object types that is rebuilt from two data tables and then searched by
 * type code. FillObjectCatalogue packs the accepted rows at the front of the array and leaves the
 * entries behind them at type 0. The look-ups search that array, so the fill has to run before
 * they can find a real type. Asset file names are put together from an entry on request, not
 * stored.
 */
#include "pet/object_catalogue.h"

#include <algorithm>
#include <utility>

#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/folders.h"
#include "pet/message_box.h"
#include "pet/store_info.h"
#include "pet/string_table.h"

std::array<ObjectTypeEntry, kObjectTypeCount> g_ObjectTypes;

namespace {

constexpr std::array<std::pair<std::string_view, int>, 11> kGroupClasses{{
    {"food", 100},
    {"yuka2", 200},
    {"hasigo", 300},
    {"house;a", 400},
    {"house;b", 500},
    {"rock", 600},
    {"wood", 700},
    {"play", 800},
    {"bottle", 900},
    {"tray", 1000},
    {"wc", 1100},
}};

void AssetNamesOf(const ObjectTypeEntry& entry, std::string& texture, std::string& motion, std::string& model,
                  bool previewMotion) {
  const std::string stem = entry.m_strFolder + entry.m_strBaseName;
  const std::string variant = ObjectVariant(entry.m_nType);
  texture = stem + variant + ".qd";
  // A food variant has a motion and a model of its own, so 101 gives food1.qd, food1.tra and
  // food1.bac. Variants of another class differ only in texture: 203 gives yuka23.qd with
  // yuka2.tra and yuka2.bac. Food ignores previewMotion.
  if (entry.m_nClass == kFoodClass) {
    motion = stem + variant + ".tra";
    model = stem + variant + ".bac";
  } else {
    motion = previewMotion ? entry.m_strFolder + "c_" + entry.m_strBaseName + ".tra" : stem + ".tra";
    model = stem + ".bac";
  }
}

bool AssetsExistFor(const ObjectTypeEntry& entry) {
  std::string texture, motion, model;
  AssetNamesOf(entry, texture, motion, model, false);
  // The ordinary motion is tested here; a missing "c_" preview motion does not keep a type out of
  // the catalogue.
  return FileExists(texture, true) && FileExists(motion, true) && FileExists(model, true);
}

ObjectTypeEntry* FindOrReport(int type) {
  ObjectTypeEntry* entry = FindObjectType(type);
  if (entry == nullptr) MessageBoxId(kStrObjectTypeNotFound, platform::kButtonsOk);
  return entry;
}

}  // namespace

int TypeCodeFromName(std::string_view groupName) {
  for (const auto& [name, code] : kGroupClasses) {
    if (name == groupName) return code;
  }
  return 0;
}

// Integer division drops the variant: 203 / 100 * 100 is 200.
int ObjectClassOf(int type) { return type / 100 * 100; }

std::string ObjectVariant(int type) { return std::to_string(type % 100); }

std::string ObjectFolder() { return ".\\3d\\object\\"; }

ObjectTypeEntry* FindObjectType(int type) {
  // Unfilled entries carry type 0, so a search for 0 finds the first of them while the array is
  // not full.
  const auto it = std::find_if(g_ObjectTypes.begin(), g_ObjectTypes.end(),
                               [type](const ObjectTypeEntry& entry) { return entry.m_nType == type; });
  return it == g_ObjectTypes.end() ? nullptr : &*it;
}

void ObjectAssetNames(int type, std::string& texture, std::string& motion, std::string& model, bool previewMotion) {
  texture.clear();
  motion.clear();
  model.clear();
  if (const ObjectTypeEntry* entry = FindOrReport(type)) AssetNamesOf(*entry, texture, motion, model, previewMotion);
}

bool AssetsExist(int type) {
  const ObjectTypeEntry* entry = FindOrReport(type);
  return entry != nullptr && AssetsExistFor(*entry);
}

int GetObjectStock(int type) {
  const ObjectTypeEntry* entry = FindOrReport(type);
  return entry == nullptr ? -1 : entry->m_nStock;
}

void SetObjectStock(int type, int count) {
  if (ObjectTypeEntry* entry = FindOrReport(type)) entry->m_nStock = count;
}

std::string GetObjectDisplayName(int type) {
  const ObjectTypeEntry* entry = FindOrReport(type);
  return entry == nullptr ? std::string() : entry->m_strDisplayName;
}

int FillObjectCatalogue() {
  g_ObjectTypes.fill(ObjectTypeEntry{});

  CsvTable groups(kObjectGroupRows);
  ReadDataTable(groups, "ObjectGroup");
  int filled = 0;
  // Row 0 is not read as an object. filled grows only with an accepted row, so a skipped row
  // leaves no gap, and the limit keeps the index inside the array.
  for (int row = 1; row < CsvRowCount(groups) && filled < kObjectTypeCount; ++row) {
    ObjectTypeEntry entry;
    const std::string groupName = CsvCellText(row, 2, groups);
    entry.m_nClass = TypeCodeFromName(groupName);
    entry.m_nType = entry.m_nClass + CsvCellInt(row, 1, groups);
    entry.m_nShopCategory = CsvCellInt(row, 0, groups);
    entry.m_strFolder = ObjectFolder() + groupName + "\\";
    entry.m_strBaseName = groupName;
    // The file names are built from class, type, folder and base name, so those four must be set
    // before this test.
    if (!AssetsExistFor(entry)) continue;
    entry.m_strDisplayName = CsvCellText(row, 3, groups);
    entry.m_strTalkKey = CsvCellText(row, 4, groups);
    g_ObjectTypes[static_cast<std::size_t>(filled++)] = std::move(entry);
  }

  CsvTable layouts;
  ReadDataTable(layouts, "LayoutGroup");
  for (int i = 0; i < filled; ++i) {
    ObjectTypeEntry& entry = g_ObjectTypes[static_cast<std::size_t>(i)];
    // Class 200 reads row 1 and class 1100 row 10. Food gives 0 and an unknown group -1, and both
    // keep an empty layout group.
    const int row = entry.m_nClass / 100 - 1;
    if (row >= 1) entry.m_strLayoutGroup = CsvCellText(row, 1, layouts);
  }
  // Comes last because the fill at the top set every stock to 0.
  LoadStoreInfo();
  return filled;
}
