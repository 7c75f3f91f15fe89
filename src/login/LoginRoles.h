// The roles of the login and the texts of its refusals: the login window and the server decide by
// the same words.
#pragma once

#include <QString>

namespace dudodu::login {

inline QString CurriculumOfficeRole() {
    return QStringLiteral("課務組");
}
inline QString ProgrammerRole() {
    return QStringLiteral("程式設計員");
}
inline QString SystemUserRole() {
    return QStringLiteral("課務系統使用人員");
}
// A curriculum-system user without departments granted for the design year.
inline QString NoProgramRightText() {
    return QStringLiteral("無使用開課程式之權限。");
}
// An account without a role or department of the program.
inline QString NoRightText() {
    return QStringLiteral("無權限，請再試一次！");
}

} // namespace dudodu::login
