// Finds a window's control by its name (objectName), as tests see the windows: from the outside.
#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

namespace dudodu::test {

// The control named name below root; a missing control or one of another kind fails the test.
template <typename Control> Control* Find(const QObject& root, const char* name) {
    auto* control = root.findChild<Control*>(QLatin1String(name));
    if (!control) throw std::runtime_error(std::string("no control named ") + name + " of that kind");
    return control;
}

} // namespace dudodu::test
