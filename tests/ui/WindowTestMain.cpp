// GoogleTest main for the window's tests: the program's own application object, offscreen unless
// a platform is chosen, in the C locale (Italian, whatever the machine's locale; tests of English
// choose it themselves), with the lookup tables built first as at start-up, and the settings in a
// folder of their own, never the user's.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "engine/Tables.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
#ifdef VORTELIN_TEST_SCALE_FACTOR
    // A screen at another scale, as a high-density laptop's.
    qputenv("QT_SCALE_FACTOR", VORTELIN_TEST_SCALE_FACTOR);
#endif
    BuildTables();
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
