// GoogleTest main for tests that need a Qt application: offscreen unless a platform is chosen, in
// the C locale (the program and the renderers it starts speak Italian, whatever the machine's
// locale; tests of English choose it themselves).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
