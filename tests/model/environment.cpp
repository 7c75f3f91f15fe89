#include "common/TestApp.h"

#include <QCoreApplication>

// The model needs no widgets: a core application is all its tests have.
static ::testing::Environment* const applicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new dudodu::test::TApplicationEnvironment<QCoreApplication>);
