/*
 * Builds the login dialog and runs the login. The typed account and password open the connection
 * through TDM, and the server's required program version is compared with the client's. The
 * account's role then picks one of three paths, each filling m_result with departments and rights
 * before ending the dialog. Paths that refuse after the connection opened close it before ending
 * with Rejected. The queries here share TDM's query1, and each is closed once its values are read.
 */
#include "app/LoginForm.h"

#include "app/UpdateProgForm.h"
#include "base/Errors.h"
#include "base/SqlText.h"
#include "common/Helpers.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "login/LoginRoles.h"
#include "login/LoginSql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace dudodu {

namespace {

const QString kErrorCaption = QStringLiteral("錯誤");
// Shown after the account field; the account itself is typed without it.
const QString kMailDomain = QStringLiteral("@dudodu.edu.tw");
const QString kDeveloper = QStringLiteral("系統開發：電子計算機中心");

// A centred, framed label, used for the title and the information lines of the entry box.
QLabel* panelLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// What the login says when the connection could not be opened: the password only when the server
// refused it, else the cause in the user's words with the technical detail after it.
QString ConnectFailureText(const TDM& dm) {
    const QString address = dm.DBCON().serverAddress();
    const QString detail = QStringLiteral("\n\n") + dm.ConnectError();
    switch (dm.ConnectFailure()) {
    case TConnectionFailure::Refused:
        // Only the connection's own text for a wrong account or password gets the short retry
        // message.
        if (dm.ConnectError() == TConnection::accountRefusedText())
            return QStringLiteral("帳號或密碼有誤，請再試一次！！");
        // A server that applies the login's own rules refuses with the login's own words.
        if (dm.ConnectError() == login::NoRightText() || dm.ConnectError() == login::NoProgramRightText())
            return dm.ConnectError();
        return QStringLiteral("伺服器拒絕登入。") + detail;
    case TConnectionFailure::Unreachable:
        return QStringLiteral("無法連線到伺服器 %1，請確認網路連線正常、伺服器已啟動。").arg(address) +
               detail;
    case TConnectionFailure::Untrusted:
        return QStringLiteral("伺服器 %1 的憑證不受信任，連線已中止。若伺服器使用自行簽署的憑證，"
                              "請以 --server \"tls://主機:埠?ca=憑證檔\" 或設定項 server_ca 指定要信任的憑證"
                              "（見 README）。")
                   .arg(address) +
               detail;
    case TConnectionFailure::Handshake:
        return QStringLiteral("無法與伺服器 %1 建立加密連線（TLS 交握失敗）。").arg(address) + detail;
    case TConnectionFailure::Busy:
        return QStringLiteral("伺服器 %1 忙碌中（連線數已達上限），請稍後再試。").arg(address) + detail;
    case TConnectionFailure::LoginTimeout:
        return QStringLiteral("登入逾時：伺服器 %1 沒有及時回應，請稍後再試。").arg(address) + detail;
    case TConnectionFailure::ServerStopped:
        return QStringLiteral("伺服器 %1 正在停止服務，請稍後再試。").arg(address) + detail;
    // Any other failure kind names the address and adds the raw error.
    default:
        return QStringLiteral("無法登入伺服器 %1。").arg(address) + detail;
    }
}

// Runs sql on query1 and returns the open dataset.
TQueryDataSet& OpenQuery(TDM& dm, const QString& sql) {
    // Every call reuses query1, so the caller must close the dataset before the next OpenQuery.
    TQueryDataSet& query = dm.query1();
    query.openSQL(sql);
    return query;
}

} // namespace

TfrmLOGIN::TfrmLOGIN(TDM& dm, QWidget* parent)
    : QDialog(parent), showUpdateWindow([](Tf_update_prog& window) { window.exec(); }), m_dm(dm) {
    setObjectName(QStringLiteral("frmLOGIN"));
    // Minimise and maximise only: the window is left with its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // Closing the login does not count toward quitting the application, even when it is the last
    // window shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
    setWindowTitle(TConnection::applicationName() + QStringLiteral(" Login to:") +
                   m_dm.DBCON().serverAddress());
}

TfrmLOGIN::~TfrmLOGIN() = default;

LoginResult TfrmLOGIN::takeResult() {
    // The stored result is moved out and replaced by a default one, so the next login starts with
    // nothing from this one. The accepted flag comes from the dialog's own result.
    LoginResult taken = std::exchange(m_result, LoginResult());
    taken.accepted = result() == QDialog::Accepted;
    return taken;
}

void TfrmLOGIN::readDepartments(const QString& sql) {
    m_result.departments.emplace();
    m_result.departments = ReadCodedItems(m_dm.query1(), sql);
}

void TfrmLOGIN::createControls() {
    resize(620, 420);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    paBOARD = Named(new QWidget(this), "paBOARD");
    outer->addWidget(paBOARD);

    // The entry box keeps its design size and is placed in the middle of the board by centreEntry.
    paENTRY = Named(new QFrame(paBOARD), "paENTRY");
    // paENTRY was created as a QFrame; the cast reaches the frame settings that the QWidget member
    // type hides.
    static_cast<QFrame*>(paENTRY)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(paENTRY)->setFrameShadow(QFrame::Raised);
    // The board has no layout, so the box never stretches; centreEntry places it by hand.
    paENTRY->setFixedSize(420, 300);

    paTITLE = panelLabel(paENTRY, "paTITLE", QStringLiteral("開課管理系統"));
    QFont titleFont = paTITLE->font();
    titleFont.setPointSize(titleFont.pointSize() + 8);
    titleFont.setBold(true);
    paTITLE->setFont(titleFont);
    paOFFICE = panelLabel(paENTRY, "paOFFICE", QStringLiteral("業管單位：教務處課務組"));
    paDEVELOPER = panelLabel(paENTRY, "paDEVELOPER", kDeveloper);

    edUSERNAME = Named(new QLineEdit(paENTRY), "edUSERNAME");
    // Both fields take at most 20 characters.
    edUSERNAME->setMaxLength(20);
    lbMAILDOMAIN = Named(new QLabel(kMailDomain, paENTRY), "lbMAILDOMAIN");
    edPASSWORD = Named(new QLineEdit(paENTRY), "edPASSWORD");
    edPASSWORD->setMaxLength(20);
    edPASSWORD->setEchoMode(QLineEdit::Password);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("帳號"), paENTRY), 0, 0);
    fields->addWidget(edUSERNAME, 0, 1);
    fields->addWidget(lbMAILDOMAIN, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("密碼"), paENTRY), 1, 0);
    fields->addWidget(edPASSWORD, 1, 1);

    bbLOGIN = Named(new QPushButton(QStringLiteral("登錄"), paENTRY), "bbLOGIN");
    // Enter in either field presses 登錄; 離開 does not become the default even when it has focus.
    bbLOGIN->setDefault(true);
    bbCANCEL = Named(new QPushButton(QStringLiteral("離開"), paENTRY), "bbCANCEL");
    bbCANCEL->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbLOGIN);
    buttons->addWidget(bbCANCEL);
    buttons->addStretch();

    // Left empty here; showEvent fills in the client's version each time the dialog is shown.
    paVERSION = panelLabel(paENTRY, "paVERSION", QString());

    auto* entry = new QVBoxLayout(paENTRY);
    entry->addWidget(paTITLE);
    entry->addWidget(paOFFICE);
    entry->addStretch();
    entry->addLayout(fields);
    entry->addLayout(buttons);
    entry->addStretch();
    entry->addWidget(paDEVELOPER);
    entry->addWidget(paVERSION);

    connect(bbLOGIN, &QPushButton::clicked, this, &TfrmLOGIN::bbLOGINClick);
    connect(bbCANCEL, &QPushButton::clicked, this, &TfrmLOGIN::bbCANCELClick);
}

void TfrmLOGIN::centreEntry() {
    // Odd differences round up. For example, a board 621 wide and an entry 420 wide give
    // ceil(100.5) = 101. A board narrower than the box gives a negative offset.
    const auto centre = [](int outer, int inner) { return int(std::ceil((outer - inner) / 2.0)); };
    paENTRY->move(centre(paBOARD->width(), paENTRY->width()), centre(paBOARD->height(), paENTRY->height()));
}

void TfrmLOGIN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring on show as well as on resize covers a showing that brings no later resize.
    centreEntry();
    // Each showing starts with empty fields, so nothing typed for an earlier login is left behind.
    edUSERNAME->clear();
    edPASSWORD->clear();
    if (edUSERNAME->isEnabled() && edUSERNAME->isVisible()) edUSERNAME->setFocus();
    paVERSION->setText(TConnection::applicationVersion());
}

void TfrmLOGIN::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    centreEntry();
}

QString TfrmLOGIN::configItem(const QString& item) {
    TQueryDataSet& query = OpenQuery(m_dm, ConfigItemSql(item));
    // The first column of the current row is the item's value.
    const QString value = query.field(0).asString();
    query.close();
    return value;
}

bool TfrmLOGIN::CheckProgramVersion(QString* serverVersion) {
    *serverVersion = configItem(QStringLiteral("課程表程式版本"));
    // An empty version means the item could not be read. The caller sees the empty text and offers
    // no update.
    if (serverVersion->isEmpty()) {
        MsgBox(QStringLiteral("資料庫存取有問題 !"), kErrorCaption);
        m_dm.DBCON().close();
        return false;
    }
    // The caption gains the client's version before the comparison, so it shows the version even
    // when the two differ.
    setWindowTitle(windowTitle() + QStringLiteral(" Ver.") + TConnection::applicationVersion());
    if (*serverVersion != TConnection::applicationVersion()) {
        m_dm.DBCON().close();
        return false;
    }
    return true;
}

void TfrmLOGIN::offerUpdate(const QString& serverVersion) {
    MsgBox(QStringLiteral("版本不符，請更新版本。"), kErrorCaption);
    // The login is hidden while the update window runs.
    hide();
    Tf_update_prog update;
    update.setUpdate(m_updateBaseUrl, TConnection::applicationVersion(), serverVersion);
    // With showUpdateWindow cleared, no update window is shown and the login simply ends.
    if (showUpdateWindow) showUpdateWindow(update);
}

void TfrmLOGIN::bbLOGINClick() {
    const QString account = edUSERNAME->text();
    // An empty account is refused before any connection is tried, and the dialog stays open for
    // another attempt.
    if (account.isEmpty()) {
        ShowMessage(QStringLiteral("請輸入帳號。"));
        return;
    }
    if (!m_dm.Connect(account, edPASSWORD->text())) {
        MsgBox(ConnectFailureText(m_dm), kErrorCaption);
        // A failed connect ends the dialog Rejected instead of letting the user retry in place.
        done(QDialog::Rejected);
        return;
    }
    QString serverVersion;
    if (!CheckProgramVersion(&serverVersion)) {
        // An empty version item was reported by the check; only a different version offers the
        // update.
        if (!serverVersion.isEmpty()) offerUpdate(serverVersion);
        m_dm.DBCON().close();
        done(QDialog::Rejected);
        return;
    }

    const QString designYear = configItem(QStringLiteral("課程設計學年"));
    TQueryDataSet& user = OpenQuery(m_dm, UserIdentSql(account));
    // An account without a user row gets ident 0, which is looked up as it stands. With no role
    // row the role is empty, and the login goes the department-account way.
    const int ident = user.recordCount() > 0 ? user.fieldByName(QStringLiteral("ident")).asInteger() : 0;
    user.close();

    TQueryDataSet& roles = OpenQuery(m_dm, RoleQuerySql(ident));
    const QString role =
        roles.recordCount() > 0 ? roles.fieldByName(QStringLiteral("role_name")).asString() : QString();
    roles.close();
    m_result.curriculumOffice = false;

    // Three roles log in as people. The curriculum office and programmer roles take the office's
    // department list; the system user role takes only the departments granted to it.
    if (role == login::CurriculumOfficeRole() || role == login::ProgrammerRole() ||
        role == login::SystemUserRole()) {
        m_result.curriculumOffice = role != login::SystemUserRole();
        m_result.userId = account;
        if (*m_result.curriculumOffice)
            loginCurriculumOffice();
        else
            loginSystemUser(designYear, ident);
    } else {
        // Any other account, including one with no role, is treated as a department code.
        loginDepartmentAccount(account);
    }
}

void TfrmLOGIN::loginCurriculumOffice() {
    readDepartments(OfficeDepartmentsSql());
    m_result.chooseFirstDepartment = true;
    m_result.departmentsEnabled = true;
    done(QDialog::Accepted);
}

void TfrmLOGIN::loginSystemUser(const QString& designYear, int ident) {
    bool isNumber = false;
    // The design year must be a whole number. For example, "113" gives 113, while "" or "113a"
    // throws with the offending text.
    const int year = designYear.toInt(&isNumber);
    if (!isNumber) throw TAppError(QStringLiteral("課程設計學年設定有誤: ") + designYear);
    TQueryDataSet& grants = OpenQuery(m_dm, GrantedDepYearsSql(year, ident));
    // No grants for that year means the account may not use this program at all.
    if (grants.recordCount() == 0) {
        grants.close();
        MsgBox(login::NoProgramRightText(), kErrorCaption);
        m_dm.DBCON().close();
        done(QDialog::Rejected);
        return;
    }
    QStringList granted;
    // Each grant row gives one department code. EditableDepartments and QuotedList turn them into
    // one list, which both limits the department query and is kept as editableDeps.
    for (grants.first(); !grants.eof(); grants.next())
        granted << grants.fieldByName(QStringLiteral("dep_code")).asString();
    grants.close();
    const QString list = QuotedList(EditableDepartments(granted));
    m_result.editableDeps = list;
    readDepartments(GrantedDepartmentsSql(list));
    m_result.chooseFirstDepartment = true;
    m_result.departmentChanged = true;
    done(QDialog::Accepted);
}

void TfrmLOGIN::loginDepartmentAccount(const QString& account) {
    // The department list is read before the account is checked, so a refused account still leaves
    // it in m_result until takeResult.
    readDepartments(DepartmentListSql());
    m_result.curriculumOffice = false;
    m_result.departmentsEnabled = false;

    TQueryDataSet& department = OpenQuery(m_dm, DepartmentAccountSql(account));
    const bool exists = department.recordCount() > 0;
    department.close();
    if (!exists) {
        MsgBox(login::NoRightText(), kErrorCaption);
        m_dm.DBCON().close();
        done(QDialog::Rejected);
        return;
    }
    m_result.userId = account;
    // A department account works as its own department: its code is both the user and the
    // department.
    m_result.ownDepartment = account;
    // The account is accepted only when its code is in the list just read. The list was emplaced
    // by readDepartments, so the dereference has a value.
    for (const CodedItem& item : *m_result.departments) {
        if (item.code == account) {
            done(QDialog::Accepted);
            return;
        }
    }
    // Known, but not among the departments that work with this program (an institute level).
    m_dm.DBCON().close();
    done(QDialog::Rejected);
}

void TfrmLOGIN::bbCANCELClick() {
    done(QDialog::Rejected);
}

} // namespace dudodu
