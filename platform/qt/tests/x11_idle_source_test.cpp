// The X server's idle time is asked only of an X server: on any other Qt
// platform there is no source, and the screen-saver watch stays off.

#include "platform/qt/x11_idle_source.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(X11IdleSource, NoneWithoutAnXServer)
{
    if (QGuiApplication::platformName() == "xcb") GTEST_SKIP() << "running on an X server";
    EXPECT_EQ(MakeX11IdleSource(), nullptr);
}

}  // namespace
}  // namespace platform
