#include "common/TestApp.h"

#include <QGuiApplication>

// The PDF is laid out with Qt Gui's fonts: the tests need a (screenless) application object.
static ::testing::Environment* const applicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new dudodu::test::TApplicationEnvironment<QGuiApplication>);
