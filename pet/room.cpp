#include "pet/room.h"

#include <utility>

#include "pet/behavior_tables.h"
#include "pet/grid_queries.h"
#include "pet/hamster_figure.h"
#include "pet/param_limits.h"
#include "pet/room_globals.h"

CRoom::CRoom(int cage) : m_pGrid(std::make_unique<CCellGrid>()), m_nCage(cage) {}

CRoom::~CRoom() {
  // Brains look at the grid, so the hamsters go first.
  for (auto& slot : m_pSlots) slot.reset();
  m_pGrid.reset();
}

CHamsterFigure* CRoom::GetHamster(int n) const {
  return n == 1 || n == 2 ? m_pSlots[n - 1].get() : nullptr;
}

CHamsterFigure* CRoom::GetPartner(const CHamsterFigure* hamster) const {
  return m_pSlots[0].get() != hamster ? m_pSlots[0].get() : m_pSlots[1].get();
}

bool CRoom::AddHamster(std::unique_ptr<CHamsterFigure>& hamster, int slot) {
  if (!hamster || m_nHamsters >= kRoomSlots || slot >= kRoomSlots) return false;
  if (slot < 0) slot = m_pSlots[0] ? 1 : 0;
  if (m_pSlots[slot]) return false;
  hamster->GetRecord().SetSlot(slot);
  // Its sounds go on the channel of the slot it is in now.
  hamster->m_nSlot = slot;
  m_pSlots[slot] = std::move(hamster);
  ++m_nHamsters;
  return true;
}

std::unique_ptr<CHamsterFigure> CRoom::TakeHamster(int slot) {
  if (slot < 0 || slot >= kRoomSlots || !m_pSlots[slot]) return nullptr;
  std::unique_ptr<CHamsterFigure> hamster = std::move(m_pSlots[slot]);
  --m_nHamsters;
  // The partner's joint action has no one left to share it.
  m_bPairBusy = false;
  m_bPairStarted = false;
  m_nPairMode = kDefaultPairMode;
  // A hamster that was waiting to come back to this room need not wait for
  // a motion end that can no longer come.
  if (m_nHamsters == 0 && m_bReturnPending) CompleteReturn();
  return hamster;
}

void CRoom::UpdateAges(int daysBack) {
  for (auto& slot : m_pSlots) {
    if (slot) slot->GetRecord().GrowWithAge(daysBack);
  }
}

void CRoom::AddBaby(std::int64_t birth, int coat) { m_babies.push_back(BabyInfo{birth, coat}); }

const BabyInfo* CRoom::GetBaby(int i) const {
  return i >= 0 && i < GetBabyCount() ? &m_babies[static_cast<std::size_t>(i)] : nullptr;
}

bool CRoom::RemoveBaby(int i) {
  if (i < 0 || i >= GetBabyCount()) return false;
  m_babies.erase(m_babies.begin() + i);
  return true;
}

int CRoom::SetSanitation(int value) {
  m_nSanitation = ClampParamValue(value, kParamSanitation);
  return m_nSanitation;
}

bool CRoom::HasObjectClass(int objectClass) const { return ::HasObjectClass(*m_pGrid, objectClass); }

int CRoom::CountFullTrays() const { return ::CountFullTrays(*m_pGrid); }

void CRoom::EmptyTrays(int n) { ::EmptyTrays(*m_pGrid, n); }
