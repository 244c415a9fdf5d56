/*
 * Builds the shop's offers from the object catalogue and the shop level, keeps one position in
 * them, and carries out purchases. ChooseCategory has to come first: it fills the lists, and until
 * then there is no current offer to show, step from or buy. Buying an object only raises a count
 * held by the visit, which WriteBack later copies to the catalogue. Buying a hamster takes effect
 * at once, as a saved record and an entry in the pending list.
 */
#include "game/rules/shop_visit.h"

#include <cstdint>
#include <memory>

#include "game/rules/shop_grading.h"
#include "pet/coat_texture.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_id.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"
#include "pet/random_range.h"
#include "pet/string_table.h"
#include "platform/core/clock.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// An odd draw gives 1 (male), an even one 0 (female).
int RandomSex() { return RandomInRange(0, 100) % 2 == 1 ? 1 : 0; }

}  // namespace

// BuildLists ignores a false result, so a catalogue object past the limit is left out of the visit
// and WriteBack does not touch its stock.
bool CShopItemList::Append(ShopOffer offer) {
  if (Count() >= kShopListCapacity) return false;
  m_offers.push_back(std::move(offer));
  return true;
}

// Bought and NotPossible have no refusal talk and give an empty key.
std::string RefusalTalkKey(ShopPurchase outcome) {
  switch (outcome) {
    case ShopPurchase::GameFull: return "no_1";
    case ShopPurchase::StockFull: return "no_2";
    case ShopPurchase::VisitLimit: return "no_3";
    default: return {};
  }
}

// Works in seconds: a draw of 3 puts the birth 259200 seconds before `now`.
std::int64_t BoughtHamsterBirth(std::int64_t now) { return now - RandomInRange(2, 7) * kSecondsPerDay; }

CShopVisit::CShopVisit(const CsvTable& grades, int shopLevel) : m_grades(grades), m_nShopLevel(shopLevel) {}

// The category test must stay first: with kNoShopCategory, List would index the array far out of
// range.
bool CShopVisit::CanBrowse() const { return m_nCategory != kNoShopCategory && !List(m_nCategory).Empty(); }

const ShopOffer* CShopVisit::CurrentOffer() const {
  return CanBrowse() ? &List(m_nCategory).At(m_nOffer) : nullptr;
}

std::string CShopVisit::CurrentTalkKey() const {
  const ShopOffer* offer = CurrentOffer();
  if (offer == nullptr) return {};
  return m_nCategory == kHamsterCategory ? offer->baseName : offer->talkKey;
}

std::string CShopVisit::CurrentSexWord() const {
  const ShopOffer* offer = CurrentOffer();
  const bool male = offer != nullptr && m_nCategory == kHamsterCategory && offer->sex == 1;
  return StringTableText(male ? kStrMale : kStrFemale);
}

std::string CShopVisit::CurrentTitle() const {
  const ShopOffer* offer = CurrentOffer();
  if (offer == nullptr) return {};
  return m_nCategory == kHamsterCategory ? CurrentSexWord() + std::string(kHamsterWord) : offer->displayName;
}

void CShopVisit::ChooseCategory(int category) {
  if (category < 1 || category > kShopCategoryCount) return;
  // Built once per visit, so raised counts and changed hamster looks survive a change of category.
  if (!m_bListsBuilt) {
    BuildLists();
    m_bListsBuilt = true;
  }
  m_nCategory = category;
  m_nOffer = 0;
}

void CShopVisit::Step(int delta) {
  if (!CanBrowse()) return;
  const int count = List(m_nCategory).Count();
  // The remainder keeps the sign of a negative number, hence the added count: from offer 0 of 5, a
  // step of -1 gives -1, then 4.
  m_nOffer = ((m_nOffer + delta) % count + count) % count;
}

void CShopVisit::BuildLists() {
  for (const ObjectTypeEntry& entry : g_ObjectTypes) {
    // The first entry without a folder ends the catalogue; entries after it are not read.
    if (entry.m_strFolder.empty()) break;
    if (entry.m_nShopCategory < 1 || entry.m_nShopCategory >= kHamsterCategory) continue;
    // Food is offered at every shop level; other objects need a graded cell for their class and
    // the last two digits of their type.
    if (entry.m_nClass != kFoodClass && !FindGradedCell(m_grades, entry.m_nClass, entry.m_nType % 100, m_nShopLevel)) {
      continue;
    }
    m_lists[static_cast<std::size_t>(entry.m_nShopCategory - 1)].Append(
        {entry.m_strFolder, entry.m_strDisplayName, entry.m_strBaseName, entry.m_strTalkKey, entry.m_nType,
         entry.m_nStock, 0});
  }
  BuildHamsterOffers();
}

void CShopVisit::BuildHamsterOffers() {
  CShopItemList& hamsters = m_lists[kHamsterCategory - 1];
  int remaining = kHamsterOffers;
  const int highest = m_nShopLevel / 2;
  // Each level below the highest takes at least one of the remaining offers and the highest takes
  // the rest. With shop level 4 the levels are 0 to 2: draws of 2 and 1 leave 2 offers for level
  // 2. A draw that takes all the rest leaves the higher levels without offers.
  for (int level = 0; level <= highest && remaining > 0; ++level) {
    int n = remaining;
    if (level < highest) n = RandomInRange(1, remaining);
    remaining -= n;
    for (int i = 0; i < n; ++i) {
      ShopOffer offer;
      offer.type = level + RandomInRange(0, 2);
      offer.baseName = TextureName(level);
      offer.sex = RandomSex();
      hamsters.Append(std::move(offer));
    }
  }
}

// The type stays as it was; only the texture and the sex change.
void CShopVisit::GiveNewLook(ShopOffer& offer) const {
  offer.baseName = TextureName(m_nShopLevel / 2);
  offer.sex = RandomSex();
}

ShopPurchase CShopVisit::Buy(int hamstersInGame) {
  if (!CanBrowse()) return ShopPurchase::NotPossible;
  ShopOffer& offer = CurrentList().At(m_nOffer);
  if (m_nCategory == kHamsterCategory) return BuyHamster(offer, hamstersInGame);
  if (offer.count + 1 > kMaxShopStock) return ShopPurchase::StockFull;
  ++offer.count;
  return ShopPurchase::Bought;
}

ShopPurchase CShopVisit::BuyHamster(ShopOffer& offer, int hamstersInGame) {
  // Every attempt counts, refused ones too.
  ++m_nHamstersBought;
  // The counter already includes this attempt, so the sixth is the first one refused here.
  if (m_nHamstersBought > kHamstersPerVisit) return ShopPurchase::VisitLimit;
  // Attempts of this visit are added because `hamstersInGame` leaves out hamsters still waiting
  // for a name. With 14 in the game the second attempt makes 16 and passes, the third makes 17 and
  // is refused.
  if (m_nHamstersBought + hamstersInGame > kMaxHamstersInGame) return ShopPurchase::GameFull;
  const std::string id = MakeHamsterId(HamsterFoldersInUse());
  if (id.empty()) return ShopPurchase::NotPossible;
  const std::string folder = HamsterFolderPath(id);
  if (!CreateDirectories(folder)) {
    MessageBoxId(kStrCannotCreateDirectory, platform::kButtonsOk);
    return ShopPurchase::NotPossible;
  }
  auto hamster = std::make_unique<CHamsterFigure>();
  CHamsterRecord& record = hamster->GetRecord();
  record.SetFolder(id);
  record.SetTexture(offer.baseName);
  record.SetCoat(offer.type);
  record.SetSex(offer.sex);
  record.SetBirth(BoughtHamsterBirth(platform::ProgramClock().Now()));
  record.SetCharacter(RandomInRange(1, 10));
  record.InitProperties();
  // A record that cannot be written has been reported by the writer; no
  // hamster without its file waits for a name.
  if (!record.Save()) {
    // Removes the folder created above, so that a failed purchase leaves none behind.
    DeleteFolder(folder);
    return ShopPurchase::NotPossible;
  }
  // Ownership passes to the pending list here. The offer changes its look only after this success,
  // so a refused purchase leaves it as shown.
  AddPendingHamster(std::move(hamster));
  GiveNewLook(offer);
  return ShopPurchase::Bought;
}

void CShopVisit::WriteBack() const {
  if (!m_bListsBuilt) return;
  // Hamster offers are left out because their type is a coat level, which FindObjectType would
  // take for an object's type code. Counts are assigned, not added, so a second call changes
  // nothing more.
  for (int category = 1; category < kHamsterCategory; ++category) {
    const CShopItemList& list = List(category);
    for (int i = 0; i < list.Count(); ++i) {
      if (ObjectTypeEntry* entry = FindObjectType(list.At(i).type)) entry->m_nStock = list.At(i).count;
    }
  }
}
