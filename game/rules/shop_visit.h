#pragma once

// One visit to the shop without its window: the five lists of offers (four
// object categories by the catalogue's shop category, graded by o_bmp, and
// five hamster offers spread over the coat levels the shop level opens), the
// category and offer shown, purchases and the stock written back when the
// visit ends. Object purchases raise the visit's own counts; the catalogue's
// stock changes only through WriteBack.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/cage_board.h"  // kMaxHamstersInGame

class CsvTable;

inline constexpr int kShopCategoryCount = 5;
inline constexpr int kHamsterCategory = 5;
inline constexpr int kNoShopCategory = -1;
inline constexpr int kShopListCapacity = 50;
inline constexpr int kHamsterOffers = 5;
inline constexpr int kMaxShopStock = 99;
inline constexpr int kHamstersPerVisit = 5;
// What the game's string tables call a hamster, and so the shop too.
inline constexpr std::string_view kHamsterWord = "黃金鼠";

struct ShopOffer {
  std::string folder;
  std::string displayName;
  // The object's base name, or the coat texture stem of a hamster offer.
  std::string baseName;
  std::string talkKey;
  // The object type code, or the coat level of a hamster offer.
  int type = 0;
  // The object's stock while the shop is open.
  int count = 0;
  // Hamster offers only: 1 male, 0 female.
  int sex = 0;
};

// At most 50 offers; further ones are not offered.
class CShopItemList {
 public:
  bool Append(ShopOffer offer);
  int Count() const { return static_cast<int>(m_offers.size()); }
  bool Empty() const { return m_offers.empty(); }
  ShopOffer& At(int index) { return m_offers[static_cast<std::size_t>(index)]; }
  const ShopOffer& At(int index) const { return m_offers[static_cast<std::size_t>(index)]; }

 private:
  std::vector<ShopOffer> m_offers;
};

// What a purchase came to, and the talk the shopkeeper answers it with.
enum class ShopPurchase {
  Bought,       // "ko_1".."ko_5"
  StockFull,    // "no_2": the count would pass 99
  VisitLimit,   // "no_3": more than five hamsters in one visit
  GameFull,     // "no_1": the game would hold more than sixteen hamsters
  NotPossible,  // no offer, no free folder letter, or the hamster could not be saved
};
std::string RefusalTalkKey(ShopPurchase outcome);

class CShopVisit {
 public:
  // The grading table is read when the lists are built, at the first choice
  // of a category.
  CShopVisit(const CsvTable& grades, int shopLevel);

  int Category() const { return m_nCategory; }
  int OfferIndex() const { return m_nOffer; }
  const CShopItemList& List(int category) const { return m_lists[static_cast<std::size_t>(category - 1)]; }
  // Browsing and buying need a chosen category that offers something.
  bool CanBrowse() const;
  // The offer shown; null while browsing is not possible.
  const ShopOffer* CurrentOffer() const;
  // The talk key of the offer shown: the object's key, the hamster's coat stem.
  std::string CurrentTalkKey() const;
  // The sex word for "AAAA": male for a male hamster offer, else female.
  std::string CurrentSexWord() const;
  // The name over the offer's preview: the sex word and the game's word for
  // a hamster, or the object's display name; empty while nothing is shown.
  std::string CurrentTitle() const;

  // Builds the lists at the first choice; the offer index goes back to 0.
  void ChooseCategory(int category);
  // Previous (-1) or next (+1) offer, wrapping at both ends.
  void Step(int delta);

  // Buys the offer shown. `hamstersInGame` counts the hamsters in the cages
  // and the one out walking; a bought hamster is saved in a new folder and
  // handed to the naming dialog's pending list.
  ShopPurchase Buy(int hamstersInGame);

  // The object counts become the catalogue's stock (nothing before the first
  // category was chosen). Hamster offers write nothing back.
  void WriteBack() const;

 private:
  void BuildLists();
  void BuildHamsterOffers();
  void GiveNewLook(ShopOffer& offer) const;
  ShopPurchase BuyHamster(ShopOffer& offer, int hamstersInGame);
  CShopItemList& CurrentList() { return m_lists[static_cast<std::size_t>(m_nCategory - 1)]; }

  const CsvTable& m_grades;
  int m_nShopLevel;
  bool m_bListsBuilt = false;
  int m_nCategory = kNoShopCategory;
  int m_nOffer = 0;
  int m_nHamstersBought = 0;
  std::array<CShopItemList, kShopCategoryCount> m_lists;
};

// A bought hamster's birth: 2 to 7 whole days before `now`.
std::int64_t BoughtHamsterBirth(std::int64_t now);
