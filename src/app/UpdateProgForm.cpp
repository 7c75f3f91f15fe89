/*
 * Builds the update window and carries out its one action. setUpdate fills in the versions and the
 * base address. The update button stores in the user's settings where to fetch the new program and
 * which file it replaces, downloads the updater into this program's folder, starts whatever
 * updater is then there and ends the program. Every way out of the window goes through endProgram,
 * which calls the exitProgram hook at most once.
 */
#include "app/UpdateProgForm.h"

#include "common/Helpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QVBoxLayout>
#include <memory>

namespace dudodu {

void EndProgramNow() {
    // exit() leaves the nested modal loops and the main loop; quit() would send close events and
    // make the main window ask whether to end.
    QCoreApplication::exit(0);
}

Tf_update_prog::Tf_update_prog(QWidget* parent)
    : QDialog(parent), exitProgram(EndProgramNow), m_programPath(QCoreApplication::applicationFilePath()) {
    setObjectName(QStringLiteral("f_update_prog"));
    setWindowTitle(QStringLiteral("檔案更新"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Closing this window alone does not quit the application through Qt's last-window rule;
    // ending always goes through endProgram.
    setAttribute(Qt::WA_QuitOnClose, false);

    lbHEADING = new QLabel(QStringLiteral("你目前使用的程式為較舊的版本,需要更新後才能使用系統"), this);
    lbHEADING->setObjectName(QStringLiteral("lbHEADING"));
    lbHEADING->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    gbINFO = new QGroupBox(QStringLiteral("更新資訊"), this);
    gbINFO->setObjectName(QStringLiteral("gbINFO"));
    lbCURRENT = new QLabel(gbINFO);
    lbCURRENT->setObjectName(QStringLiteral("lbCURRENT"));
    lbNEW = new QLabel(gbINFO);
    lbNEW->setObjectName(QStringLiteral("lbNEW"));
    auto* rows = new QFormLayout(gbINFO);
    rows->addRow(QStringLiteral("目前使用版本"), lbCURRENT);
    rows->addRow(QStringLiteral("新版版本"), lbNEW);

    lbINFO = new QLabel(this);
    lbINFO->setObjectName(QStringLiteral("lbINFO"));
    lbINFO->setWordWrap(true);

    bbUPDATE = new QPushButton(QStringLiteral("開始更新"), this);
    bbUPDATE->setObjectName(QStringLiteral("bbUPDATE"));
    BitBtn2 = new QPushButton(QStringLiteral("結束程式"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    bbUPDATE->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbUPDATE);
    buttons->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbHEADING);
    layout->addWidget(gbINFO);
    layout->addWidget(lbINFO);
    layout->addLayout(buttons);
    resize(460, 240);

    connect(bbUPDATE, &QPushButton::clicked, this, &Tf_update_prog::bbUPDATEClick);
    connect(BitBtn2, &QPushButton::clicked, this, &Tf_update_prog::BitBtn2Click);
}

Tf_update_prog::~Tf_update_prog() = default;

// Must be called before the update button is clicked: the download address is this base with the
// updater's file name appended directly, so the base needs its trailing slash.
void Tf_update_prog::setUpdate(const QString& baseUrl, const QString& currentVersion,
                               const QString& newVersion) {
    m_baseUrl = baseUrl;
    lbCURRENT->setText(currentVersion);
    lbNEW->setText(newVersion);
}

bool Tf_update_prog::writeRegistry() {
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kRegistryOrganization),
                       QLatin1String(kRegistryApplication));
    registry.setValue(QStringLiteral("TX URL"), m_baseUrl);
    registry.setValue(QStringLiteral("local path"), QDir::toNativeSeparators(m_programPath));
    registry.setValue(QStringLiteral("program name"), QLatin1String(kProgramName));
    // sync writes the values now, so status reports a failed write instead of leaving it to the
    // QSettings destructor.
    registry.sync();
    return registry.status() == QSettings::NoError;
}

// cannotWrite separates local failures (opening, writing or committing the file) from network and
// HTTP failures, which bbUPDATEClick reports differently.
qint64 Tf_update_prog::download(const QString& localPath, QString* error, bool* cannotWrite) {
    *cannotWrite = false;
    // The updater is written beside its final name and renamed only when complete, so a failed
    // download leaves an earlier updater as it was instead of a broken file that would be started.
    QSaveFile file(localPath);
    // A folder that cannot be written to fails here, before any request is sent.
    if (!file.open(QIODevice::WriteOnly)) {
        *cannotWrite = true;
        *error = file.errorString();
        return -1;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_baseUrl + QLatin1String(kUpdaterFileName)));
    request.setRawHeader("Accept", "text/html, */*");
    request.setTransferTimeout(kTransferTimeoutMs);
    // Declared after the manager, so the reply is destroyed before the manager that made it.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool writeFailed = false;
    // Each chunk is written as it arrives. The first short write stops further writes and aborts
    // the reply, which finishes it and so ends the wait below.
    auto take = [&] {
        const QByteArray data = reply->readAll();
        if (!writeFailed && file.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
        }
    };
    connect(reply.get(), &QNetworkReply::readyRead, this, take);
    if (!reply->isFinished()) {
        // The download blocks the window as a statement does; only network events are served.
        QEventLoop wait;
        connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Picks up bytes still buffered after the last readyRead, or all of them when the reply
    // finished before any wait.
    take();
    // 0 when the reply carries no HTTP status.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked in this order, so a local write failure is reported although the abort also set a
    // network error; any failure discards the partial file.
    if (writeFailed) {
        *cannotWrite = true;
        *error = file.errorString();
    } else if (reply->error() != QNetworkReply::NoError) {
        *error = reply->errorString();
    } else if (status != 200) {
        *error = QStringLiteral("HTTP %1").arg(status);
    } else if (!file.commit()) {
        *cannotWrite = true;
        *error = file.errorString();
    } else {
        return QFileInfo(localPath).size();
    }
    file.cancelWriting();
    return -1;
}

void Tf_update_prog::bbUPDATEClick() {
    if (!writeRegistry()) {
        MsgBox(QStringLiteral("無法建立registry key,更新失敗!"), windowTitle());
        endProgram();
        return;
    }
    const QString updaterPath =
        QFileInfo(m_programPath).absoluteDir().filePath(QLatin1String(kUpdaterFileName));
    bbUPDATE->setEnabled(false);
    QString error;
    bool cannotWrite = false;
    const qint64 bytes = download(updaterPath, &error, &cannotWrite);
    if (bytes >= 0) {
        lbINFO->setText(QStringLiteral("Received %1 bytes, OK !").arg(bytes));
    } else if (cannotWrite) {
        // Say where and why, so the user can ask for the program folder to be made writable.
        lbINFO->setText(QStringLiteral("Failed : 無法寫入！"));
        MsgBox(QStringLiteral("無法寫入更新程式: %1\n%2").arg(QDir::toNativeSeparators(updaterPath), error),
               QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
    } else {
        lbINFO->setText(QStringLiteral("Failed : 無法讀取！"));
    }
    bbUPDATE->setEnabled(true);
    // Runs whenever the file exists: after a failed download QSaveFile has left any earlier
    // updater in place, and that one is started.
    if (QFileInfo::exists(updaterPath)) Dialogs().startProgram(updaterPath, {});
    endProgram();
}

void Tf_update_prog::BitBtn2Click() {
    // close() sends a close event, so this ends the program through closeEvent.
    close();
}

// Esc reaches reject without a close event, so the program must be ended here too.
void Tf_update_prog::reject() {
    endProgram();
    QDialog::reject();
}

void Tf_update_prog::closeEvent(QCloseEvent* event) {
    endProgram();
    QDialog::closeEvent(event);
}

void Tf_update_prog::endProgram() {
    // reject, closeEvent and bbUPDATEClick can each reach here, also while exit unwinds; the flag
    // makes the hook run once, and an empty hook ends nothing.
    if (m_ending) return;
    m_ending = true;
    if (exitProgram) exitProgram();
}

} // namespace dudodu
