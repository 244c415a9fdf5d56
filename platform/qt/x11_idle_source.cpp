/*
 * Asks the X server afresh at each call and keeps no idle state between calls. The factory checks
 * the connection and the extension first, so the class relies on both; the connection stays Qt's
 * and is not closed here.
 */
#include "platform/qt/x11_idle_source.h"

#include "platform/qt/x11_display.h"

#include <X11/extensions/scrnsaver.h>

namespace platform {
namespace {

class X11IdleSource final : public IdleSource {
public:
    explicit X11IdleSource(Display* display) : m_display(display), m_info(XScreenSaverAllocInfo()) {}
    ~X11IdleSource() override
    {
        if (m_info) XFree(m_info);
    }
    X11IdleSource(const X11IdleSource&) = delete;
    X11IdleSource& operator=(const X11IdleSource&) = delete;

    std::optional<std::uint32_t> IdleMilliseconds() override
    {
        // The allocation in the constructor can fail; that and a failed query both give no value.
        if (!m_info || !XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), m_info)) return std::nullopt;
        // The protocol carries 32 bits, so the cast from unsigned long loses nothing.
        return static_cast<std::uint32_t>(m_info->idle);
    }

    int TimeoutSeconds() override
    {
        int timeout = 0, interval = 0, preferBlanking = 0, allowExposures = 0;
        XGetScreenSaver(m_display, &timeout, &interval, &preferBlanking, &allowExposures);
        // 0 means that the server's screen saver is off.
        return timeout;
    }

private:
    Display* m_display;
    XScreenSaverInfo* m_info;
};

}  // namespace

std::unique_ptr<IdleSource> MakeX11IdleSource()
{
    Display* display = ProgramX11Display();
    int eventBase = 0, errorBase = 0;
    if (!display || !XScreenSaverQueryExtension(display, &eventBase, &errorBase)) return nullptr;
    return std::make_unique<X11IdleSource>(display);
}

}  // namespace platform
