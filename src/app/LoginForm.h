// TfrmLOGIN: opens the connection with the typed account, refuses an outdated client (offering the
// update window), works out the user's kind and hands the login state back as a LoginResult, which
// the main window takes over.
#pragma once

#include "forms/main/LoginState.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dudodu {

class TDM;
class Tf_update_prog;

class TfrmLOGIN : public QDialog {
    Q_OBJECT
  public:
    // The modal result is Accepted when the user may work, Rejected when refused.
    explicit TfrmLOGIN(TDM& dm, QWidget* parent = nullptr);
    ~TfrmLOGIN() override;

    // What the presses of "登錄" since the last call found out, accepted when the window was closed
    // with Accepted; the window starts afresh.
    LoginResult takeResult();

    // Where the update window fetches the updater from (a folder address ending in "/").
    void setUpdateBaseUrl(const QString& url) { m_updateBaseUrl = url; }
    QString updateBaseUrl() const { return m_updateBaseUrl; }
    // Shows the update window modally; tests replace it to drive the window by its handlers.
    std::function<void(Tf_update_prog&)> showUpdateWindow;

    // Compares the server's required version with this client's; on an empty or different version
    // the connection is closed and false returned. Appends " Ver." and the version to the caption.
    bool CheckProgramVersion(QString* serverVersion);

    void bbLOGINClick();
    void bbCANCELClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createControls();
    void centreEntry();
    void offerUpdate(const QString& serverVersion);
    QString configItem(const QString& item);
    void loginCurriculumOffice();
    void loginSystemUser(const QString& designYear, int ident);
    void loginDepartmentAccount(const QString& account);
    // The department list read for the result; left empty when the query fails, as the combo would be.
    void readDepartments(const QString& sql);

    TDM& m_dm;
    LoginResult m_result;
    QString m_updateBaseUrl;

    // --- Controls (objectName = the name here).
    QWidget* paBOARD;
    QWidget* paENTRY;
    QLabel* paTITLE;
    QLabel* paOFFICE;
    QLabel* paDEVELOPER;
    QLineEdit* edUSERNAME;
    QLabel* lbMAILDOMAIN;
    QLineEdit* edPASSWORD;
    QPushButton* bbLOGIN;
    QPushButton* bbCANCEL;
    QLabel* paVERSION;
};

} // namespace dudodu
