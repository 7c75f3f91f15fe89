// Qt's own dialogs behind the dialog seam; the client installs them at start-up.
#pragma once

#include "base/Dialogs.h"

namespace dudodu {

// Qt's own dialogs, owned by the active window.
class TQtDialogs : public TDialogs {
  public:
    TMsgButton message(const TMessage& message) override;
    QString saveFileName(const TSaveRequest& request) override;
    void openUrl(const QUrl& url) override;
    void startProgram(const QString& program, const QStringList& arguments) override;
};

} // namespace dudodu
