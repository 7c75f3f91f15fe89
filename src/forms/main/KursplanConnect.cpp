// The connect button's first phase (the login, then the design year, semester and edit setting) and
// the way back: "結 束 連 線", or a connection that ended by itself.
#include "forms/main/KursplanForm.h"

#include "common/Helpers.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseGrid.h"
#include "login/LoginSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace dudodu {

namespace {

const QString kConnectCaption = QStringLiteral("連線上網");
const QString kLoadCaption = QStringLiteral("載入資料");
const QString kDisconnectedCaption = QStringLiteral("已斷線");

// One item of the configuration table, read on query1 (closed afterwards).
QString ConfigItem(TDM& dm, const QString& item) {
    TQueryDataSet& query = dm.query1();
    query.openSQL(ConfigItemSql(item));
    const QString value = query.field(0).asString();
    query.close();
    return value;
}

// Why a connection ended by itself, for the user first.
QString LostCause(TConnectionFailure failure) {
    switch (failure) {
    case TConnectionFailure::ServerStopped:
        return QStringLiteral("伺服器已停止服務");
    case TConnectionFailure::IdleTimeout:
        return QStringLiteral("閒置過久，伺服器已結束連線");
    case TConnectionFailure::NoReply:
        return QStringLiteral("伺服器沒有在時限內回應");
    default:
        return QStringLiteral("與伺服器的網路連線中斷");
    }
}

} // namespace

void TfrmKURSPLAN::btCONNECTClick() {
    if (btCONNECT->text() == kConnectCaption)
        connectPhase();
    else
        loadPhase();
}

void TfrmKURSPLAN::connectPhase() {
    if (!showLogin) {
        EnableWorkButtons(false);
        return;
    }
    const LoginResult login = showLogin();
    applyLogin(login);
    if (!login.accepted) {
        EnableWorkButtons(false);
        return;
    }
    btCONNECTTag = 0;
    btCONNECT->setEnabled(false);
    try {
        m_login.FDesignYear = ConfigItem(m_dm, QStringLiteral("課程設計學年"));
        m_login.FDesignSemester = ConfigItem(m_dm, QStringLiteral("課程設計學期"));
        edSYEAR->setText(m_login.FDesignYear);
        m_editor->SetSyllabusYear(m_login.FDesignYear);
        edSEME->setText(m_login.FDesignSemester);
        readEditSetting();
    } catch (...) {
        // The error reaches the default display; the button must not stay disabled.
        btCONNECT->setEnabled(true);
        throw;
    }
    SG2->ClearCourseGrid();
    btCONNECT->setText(kLoadCaption);
    btCONNECT->setEnabled(true);
    EnableWorkButtons(true);
    AskBox(QStringLiteral("OK"),
           QStringLiteral("已連線完成,請輸入系所密碼再按 '") + btCONNECT->text() +
               QStringLiteral("'鍵 取得科目資料 !\r\n\r\n或 按'由課規調出資料'鍵 觀看課規資料!"),
           QStringLiteral("連線完成"));
}

void TfrmKURSPLAN::readEditSetting() {
    setEditSetting(ConfigItem(m_dm, QStringLiteral("課程設計資料修改設定")));
}

void TfrmKURSPLAN::setEditSetting(const QString& setting) {
    m_login.FEditSetting = setting;
}

void TfrmKURSPLAN::applyLogin(const LoginResult& login) {
    if (login.curriculumOffice) m_login.FIsCurriculumOffice = *login.curriculumOffice;
    if (login.userId) m_login.FLoginUserId = *login.userId;
    if (login.editableDeps) m_login.FEditableDeps = *login.editableDeps;
    if (login.departments) FillCodedCombo(cbLoginDepID, *login.departments);
    if (login.departmentsEnabled) cbLoginDepID->setEnabled(*login.departmentsEnabled);
    if (login.chooseFirstDepartment) {
        cbLoginDepID->setCurrentIndex(cbLoginDepID->count() > 0 ? 0 : -1);
        edDEP_ID->setText(CurrentDepCode());
    }
    if (login.ownDepartment) {
        edDEP_ID->setText(*login.ownDepartment);
        for (int i = 0; i < cbLoginDepID->count(); ++i)
            if (ComboItemCode(cbLoginDepID, i) == *login.ownDepartment) {
                cbLoginDepID->setCurrentIndex(i);
                break;
            }
    }
    if (login.departmentChanged) cbLoginDepIDChange();
}

void TfrmKURSPLAN::cbLoginDepIDChange() {
    btCONNECTTag = 0;
    edDEP_ID->setText(CurrentDepCode());
}

void TfrmKURSPLAN::button6Click() {
    if (AskBox(QStringLiteral("YES|NO"), QStringLiteral("您確定要中斷連線 ?"), QStringLiteral("確認")) ==
        QLatin1String("NO"))
        return;
    CloseConnection();
    AskBox(QStringLiteral("OK"),
           QStringLiteral("網路連結已切斷, 若您還要使用本系統,\n\r\n\r請再按一次'連線上網'鍵,重新上網!!"),
           kDisconnectedCaption);
}

void TfrmKURSPLAN::CloseConnection() {
    m_dm.DBCON().close();
    EnableWorkButtons(false);
    btCONNECT->setText(kConnectCaption);
    btCONNECT->setEnabled(true);
    // Nothing is loaded any more; the next load after a new login must not count on the old list.
    btCONNECTTag = 0;
    // Nothing of the last user stays for the next one: the offering shown, the department named and
    // what only the curriculum office may use go back to how they were before any login.
    m_editor->ResetForLogout();
    SG2->ClearCourseGrid();
    SG2->autoSizeRow(1); // the emptied row loses the height of the offering it showed
    edFind->clear();     // the next user starts with every row shown
    lbLoadStatus->clear();
    p3d->clear();
    for (QWidget* widget : std::initializer_list<QWidget*>{bbINSPECTION, bbADDNEW, cbSaveAs})
        widget->setVisible(false);
    cbSaveAs->setChecked(false);
    btSaveAsXLS->setEnabled(false);
    btRollForward->setEnabled(false);
    btCompare->setEnabled(false);
    RefillCombo(cbFROM_CLASSTYPE, [] {});
    RefillCombo(cbLoginDepID, [] {});
    edDEP_ID->clear();
    m_login = TLoginState();
    FTeacherEduDeps.clear();
}

void TfrmKURSPLAN::ConnectionLost() {
    // Before the login is through, the login or the connect phase reports the failure itself; a
    // connection opened again meanwhile is not touched.
    if (btCONNECT->text() == kConnectCaption || m_dm.DBCON().isActive()) return;
    // The statement that noticed the loss may belong to a handler still running, or be reported by a
    // box still open (the handler's records in use behind it): wait until they are done.
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()) {
        if (!m_lostPending) {
            m_lostPending = true;
            QTimer::singleShot(200, this, Guarded([this] {
                                   m_lostPending = false;
                                   ConnectionLost();
                               }));
        }
        return;
    }
    const TConnection& connection = m_dm.DBCON();
    const QString cause = LostCause(connection.lastFailure());
    const QString detail = connection.lastError();
    CloseConnection();
    AskBox(QStringLiteral("OK"),
           cause + QStringLiteral("，連線已切斷。若您還要使用本系統，請再按一次'連線上網'鍵重新登入。\n\n") +
               detail,
           kDisconnectedCaption);
}

} // namespace dudodu
