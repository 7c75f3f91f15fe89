// Who is logged in and what the connect phase read: the main window keeps it (taking over what the
// login window found out, and reading the rest in its connect phase), the other windows read it.
#pragma once

#include "common/Helpers.h"

#include <QList>
#include <QString>
#include <optional>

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

// What the login window found out, for the main window to take over (TfrmKURSPLAN::applyLogin).
// Only what the login got to is set; the main window keeps the rest as it was, also after a
// refusal. Every member has an initializer, so that a result names only what it sets
// ({.accepted = true}).
struct LoginResult {
    bool accepted = false; // the user may work
    std::optional<bool> curriculumOffice{};
    std::optional<QString> userId{};
    std::optional<QString> editableDeps{};
    // The new items of cbLoginDepID, as read (empty when reading them failed).
    std::optional<QList<CodedItem>> departments{};
    std::optional<bool> departmentsEnabled{};
    // The first department is chosen and edDEP_ID names it.
    bool chooseFirstDepartment = false;
    // The account's own department: edDEP_ID names it and its item, when listed, is chosen.
    std::optional<QString> ownDepartment{};
    // The department-change handling runs after the choice.
    bool departmentChanged = false;
};

} // namespace dudodu
