#pragma once

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "scoped_environment.h"
#include "temp_folder.h"

// Points XDG_RUNTIME_DIR and TMPDIR at folders of the test, and puts them back.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void TearDown() override { platform::SetProgramClock(nullptr); }

    TempFolder m_runtime;
    TempFolder m_tmp;

private:
    ScopedEnvironment m_xdg{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()};
    ScopedEnvironment m_tmpdir{"TMPDIR", m_tmp.Path().c_str()};
};
