/*
 * Builds what a brain test needs in memory. Tests make rows from word and value pairs, wrap them
 * in a one-entry table, place brains in the grid and link them with Pair. BrainTest also installs
 * recorders for messages and close requests through global hooks and removes them after each test.
 */
#pragma once

// Two hamsters in a small cage grid, with their brains and the behaviour
// tables the tests give them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "pet/behavior_tables.h"
#include "pet/cell_grid.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_record.h"
#include "pet/room_object.h"
#include "pet/ui_hooks.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

class TestHamster : public BrainOwner {
 public:
  CHamsterRecord& Record() override { return record; }
  CHamsterBrain* PartnerBrain() override { return partner; }

  CHamsterRecord record;
  CHamsterBrain* partner = nullptr;
};

// Word (or slot) = value pairs.
using Words = std::initializer_list<std::pair<int, int>>;

inline BehaviorRow MakeRow(const std::string& name, Words words) {
  BehaviorRow row;
  row.name = name;
  // The index is not checked, so a word has to be a valid slot of the row. If a word is given
  // twice, the later value stands.
  for (const auto& [word, value] : words) row.words[static_cast<std::size_t>(word)] = value;
  return row;
}

inline PairBehaviorRow MakePairRow(const std::string& own, const std::string& partner, Words words) {
  PairBehaviorRow row;
  row.ownName = own;
  row.partnerName = partner;
  for (const auto& [word, value] : words) row.words[static_cast<std::size_t>(word)] = value;
  return row;
}

// A table of one entry, `action`, with the given rows.
template <typename Row>
ActionTable<Row> OneEntryTable(const std::string& action, std::vector<Row> rows) {
  ActionTable<Row> table;
  // The count is taken before the rows are moved from; in the other order the entry could record 0
  // rows.
  table.entries.push_back({action, 0, static_cast<int>(rows.size())});
  table.rows = std::move(rows);
  return table;
}

class CloseRecorder : public MainWindowHook {
 public:
  void OnCloseRequested() override { ++requests; }
  int requests = 0;
};

class BrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramMessages(&m_messages);
    SetMainWindowHook(&m_close);
    CloseRequestHandled();
    platform::SeedRand(1);
    m_first.record.SetCharacter(1);
    m_second.record.SetCharacter(1);
  }
  void TearDown() override {
    SetMainWindowHook(nullptr);
    platform::SetProgramMessages(nullptr);
    g_CommonActions = {};
    g_PairActions = {};
    EXPECT_EQ(m_close.requests, 0) << "no brain asks to close the game";
  }

  // Both hamsters in the cage, each seeing the other.
  void Pair() {
    // The links cross: m_first owns the record behind m_a, so its partner is m_b.
    m_first.partner = &m_b;
    m_second.partner = &m_a;
  }

  // Places an object; the grid owns it.
  CRoomObject* Put(int type, int x, int y, int z, int facing) {
    auto* object = new CRoomObject(type, x, y, z, facing);
    m_grid.SetObjectAt(x, y, z, object);
    return object;
  }
  void PutFloor(int x, int y, int z) { m_grid.SetFloorAt(x, y, z, new CRoomObject(201, x, y, z, 1)); }

  static void Place(CHamsterBrain& brain, GridPos pos, int facing, const std::string& action = "stand-1") {
    brain.m_pos = pos;
    brain.m_nFacing = facing;
    brain.m_szAction = action;
  }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_messages.Log()) texts.push_back(shown.request.text);
    return texts;
  }

  platform::RecordingMessages m_messages;
  CloseRecorder m_close;
  CCellGrid m_grid;
  TestHamster m_first;
  TestHamster m_second;
  // Members are built in declaration order and destroyed in reverse. The brains come after the
  // grid and the hamsters they are given, so they are created last and destroyed first.
  CHamsterBrain m_a{m_grid, m_first};
  CHamsterBrain m_b{m_grid, m_second};
};
