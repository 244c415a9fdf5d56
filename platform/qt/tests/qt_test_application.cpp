// One QApplication for the whole test program, on the offscreen platform
// unless the environment names another, with a configuration folder of its
// own: what Qt keeps there (the file dialog's columns, its last folders)
// neither leaks from one run into the next nor into the user's.

#include <memory>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[18] = "platform_qt_tests";
    char* m_argv[2] = {m_name, nullptr};
    QTemporaryDir m_configuration;
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
