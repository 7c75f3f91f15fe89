// Who is logged in and what the connect phase read: the login window and the connect button write
// it, the windows read it.
#pragma once

#include <QString>

namespace dudodu {

struct TLoginState {
    QString FLoginUserId;
    bool FIsCurriculumOffice = false;
    QString FEditableDeps; // 'A___','B___' - an SQL in-list of the departments a system user may edit
    QString FEditSetting = QStringLiteral("讀"); // "讀寫" unlocks editing for other users than the office
    QString FDesignYear;
    QString FDesignSemester;

    bool IsEditLocked() const {
        if (FIsCurriculumOffice) return false;
        return FEditSetting != QStringLiteral("讀寫");
    }
};

} // namespace dudodu
