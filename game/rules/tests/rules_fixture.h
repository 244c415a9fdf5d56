#pragma once

// The eight cages of a headless game, with the life cycle's tables, an event
// table, the desktop program's files and a recorder for process starts.

#include <array>
#include <memory>

#include "game/rules/button_events.h"
#include "game/rules/cage_board.h"
#include "pet/tests/life_fixture.h"
#include "platform/core/processes.h"

class RulesTest : public LifeTest {
 protected:
  // The cages exist before the fixture's members that look at them.
  RulesTest() {
    for (int cage = 0; cage < kRoomCount; ++cage) {
      m_rooms[static_cast<std::size_t>(cage)] = std::make_unique<CRoom>(cage);
      m_table[static_cast<std::size_t>(cage)] = m_rooms[static_cast<std::size_t>(cage)].get();
    }
  }

  void SetUp() override {
    LifeTest::SetUp();
    platform::SetProgramProcesses(&m_processes);
    // Columns walk, clean, snack, refill; one distinct delta per cell.
    WriteTable("button", {"param,walk,clean,snack,refill", "intimacy,3,0,5,1", "hunger,-10,0,10,30",
                          "motion,20,0,0,0", "stress,-15,-5,-5,-3", "health,2,3,0,1", "param400,0,0,0,0",
                          "sanitation,0,40,-2,-3"});
    ASSERT_TRUE(m_events.Load());
    WriteBytes("3d/hamster/e1.qd", "the coat of e1");
    WriteBytes("3d/hamster/figure.t", "the default coat");
    WriteBytes("sl/data/figure.t", "the default coat");
    WriteBytes("sl/pip", "the desktop program");
  }

  void TearDown() override {
    platform::SetProgramProcesses(nullptr);
    LifeTest::TearDown();
  }

  CRoom& Room(int cage) { return *m_rooms[static_cast<std::size_t>(cage)]; }

  std::array<std::unique_ptr<CRoom>, kRoomCount> m_rooms;
  CageBoard::RoomTable m_table{};
  ButtonEventTable m_events;
  platform::RecordingProcesses m_processes;
};
