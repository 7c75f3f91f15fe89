// The window benchmarks log the curriculum office (or another account) in through the real login
// window, as a user does, on the main window's first connect press.
#pragma once

#include "app/LoginForm.h"
#include "forms/main/KursplanForm.h"

#include <QLineEdit>

namespace dudodu::bench {

// Makes the main window's connect button log account in through login.
inline void LogInOnConnect(TfrmKURSPLAN& main, TfrmLOGIN& login, const QString& account) {
    main.showLogin = [&login, account] {
        login.show();
        login.findChild<QLineEdit*>(QStringLiteral("edUSERNAME"))->setText(account);
        login.findChild<QLineEdit*>(QStringLiteral("edPASSWORD"))->setText(QStringLiteral("demo1234"));
        login.bbLOGINClick();
        login.hide();
        return login.takeResult();
    };
}

// Makes the main window's connect button log the office in through login.
inline void LogInAsOfficeOnConnect(TfrmKURSPLAN& main, TfrmLOGIN& login) {
    LogInOnConnect(main, login, QStringLiteral("office"));
}

} // namespace dudodu::bench
