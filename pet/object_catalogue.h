#pragma once

// The catalogue of every object type the player can own and place: food,
// floor plates, ladders, houses, rocks, wood, play things, bottles, trays, wc.

#include <array>
#include <string>
#include <string_view>

struct ObjectTypeEntry {
  int m_nClass = 0;        // TypeCodeFromName of the group name
  int m_nType = 0;         // class + variant; 0 for an unfilled entry
  int m_nStock = 0;        // owned and not placed
  int m_nShopCategory = 0;
  std::string m_strFolder;    // ".\3d\object\" + group name + "\"
  std::string m_strBaseName;  // the group name
  std::string m_strDisplayName;
  std::string m_strTalkKey;
  std::string m_strLayoutGroup;  // empty for food
};

inline constexpr int kObjectTypeCount = 70;
inline constexpr int kObjectGroupRows = 80;
inline constexpr int kFoodClass = 100;
inline constexpr int kSunflowerSeedType = 101;

extern std::array<ObjectTypeEntry, kObjectTypeCount> g_ObjectTypes;

// Class code of a group name ("food", "yuka2", ...), exact case; 0 for others.
int TypeCodeFromName(std::string_view groupName);
int ObjectClassOf(int type);
std::string ObjectVariant(int type);
std::string ObjectFolder();

// The first entry with that type code, or null; shows no message.
ObjectTypeEntry* FindObjectType(int type);

// Texture, motion and model file names of a type (game paths). A type no
// entry has shows "not found object type!" and gives empty names.
void ObjectAssetNames(int type, std::string& texture, std::string& motion, std::string& model, bool previewMotion);

// All three asset files of the type exist; the first missing one is reported.
bool AssetsExist(int type);

// Look-ups by type code; an unknown type shows "not found object type!" and
// gives -1, changes nothing, or an empty name.
int GetObjectStock(int type);
void SetObjectStock(int type, int count);
std::string GetObjectDisplayName(int type);

// Empties the catalogue, fills it from the ObjectGroup and LayoutGroup tables
// and reads the stock file. A row whose asset files are missing is reported
// and left out; the rows after it, the layout groups and the stock still come.
// Returns the number of entries filled.
int FillObjectCatalogue();
