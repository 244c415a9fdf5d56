// pip: one hamster walks about on the desktop.
//   pip [DEFINITION.zrd]
#include <QApplication>

#include "desktop/shell/zr_app.h"
#include "platform/audio/openal_sound_device.h"
#include "platform/core/messages.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_translation.h"

int main(int argc, char** argv)
{
    // The shaped window needs X11's shapes: under Wayland, XWayland serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // pip's texts are Japanese; so are the buttons Qt adds to its boxes.
    const platform::QtTranslation qtWords(QStringLiteral("ja"));
    platform::SetMessageCaption("Sprillo");
    platform::QtMessages messages;
    platform::SetProgramMessages(&messages);
    // The character plays one clip at a time (a new one stops the last).
    platform::UseOpenAlSoundDevice(platform::OpenAlMix::Unlimited);

    int result = 0;
    {
        CZRApp app;
        if (app.InitInstance(argc > 1 ? argv[1] : "")) result = QApplication::exec();
        app.ExitInstance();
    }
    platform::SetProgramMessages(nullptr);
    return result;
}
