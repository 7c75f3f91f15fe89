// The top bar's outward actions: the course grid saved as an HTML file, and the three report buttons,
// which open the web report site's pages or, with no site set, build the reports here and open them.
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include "base/Dialogs.h"
#include "db/DataModule.h"
#include "reports/HtmlGridExporter.h"
#include "reports/OfferingCheckReport.h"
#include "reports/ReportData.h"
#include "reports/ReportFiles.h"
#include "reports/TeacherListReport.h"
#include "reports/TimetableReport.h"
#include "reports/WebReports.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QUrl>

namespace dudodu {

void TfrmKURSPLAN::btSaveAsXLSClick() {
    // A copy of every cell as shown, titles included, taken before the dialog opens.
    QList<QStringList> rows;
    for (int row = 0; row < SG2->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < SG2->ColCount(); ++col)
            cells << SG2->Cells(col, row);
        rows << cells;
    }
    TSaveRequest request;
    request.fileName = GridExportName(CurrentDepCode(), edSYEAR->text(), edSEME->text());
    request.filter = QStringLiteral("HTM (*.htm *.html)");
    request.confirmOverwrite = true;
    const QString path = Dialogs().saveFileName(request);
    if (path.isEmpty()) return;
    const QString error = THtmlGridExporter::Write(path, rows);
    if (!error.isEmpty()) MsgBox(error, QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
}

void TfrmKURSPLAN::btPrintScheduleClick() {
    openReport(TWebReport::Schedule);
}

void TfrmKURSPLAN::btPrintTcherClick() {
    openReport(TWebReport::Teachers);
}

void TfrmKURSPLAN::bbwebreportClick() {
    openReport(TWebReport::PdfCheck);
}

void TfrmKURSPLAN::openReport(TWebReport report) {
    if (!reportSite.isEmpty()) {
        // The site's key is made from the department box, as the site expects.
        Dialogs().openUrl(
            WebReportUrl(reportSite, report, edDEP_ID->text(), edSYEAR->text(), edSEME->text()));
        return;
    }
    const QString department = CurrentDepCode();
    if (department.isEmpty()) {
        AskBox(QStringLiteral("STOP"), QStringLiteral("請先選擇系所 !"), QStringLiteral("錯誤"));
        return;
    }
    QString year, semester;
    if (!TypedNumber(edSYEAR->text(), QStringLiteral("學年"), &year) ||
        !TypedNumber(edSEME->text(), QStringLiteral("學期"), &semester))
        return;
    // Reading and printing take a second or so: the user sees what is going on.
    QProgressDialog progress(QStringLiteral("報表製作中，請稍候..."), QString(), 0, 0, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const TReportData data =
        TReportData::Load(m_dm.query1(), department, year.trimmed().toInt(), semester.trimmed().toInt());
    QString page, name;
    switch (report) {
    case TWebReport::Schedule:
        page = TTimetableReport(data).html();
        name = QStringLiteral("timetable");
        break;
    case TWebReport::Teachers:
        page = TTeacherListReport(data).html();
        name = QStringLiteral("teachers");
        break;
    case TWebReport::PdfCheck:
        page = TOfferingCheckReport(data).html();
        name = QStringLiteral("check");
        break;
    }
    const QString folder =
        reportFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/reports")
            : reportFolder;
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(
        QStringLiteral("%1_%2_%3_%4").arg(department, year.trimmed(), semester.trimmed(), name));
    QString error = WriteReportHtml(base + QStringLiteral(".htm"), page);
    if (error.isEmpty()) error = WriteReportPdf(base + QStringLiteral(".pdf"), page);
    progress.close();
    if (!error.isEmpty()) {
        MsgBox(error, QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
        return;
    }
    // The check is meant for printing: its PDF opens; the other two open as pages.
    Dialogs().openUrl(QUrl::fromLocalFile(
        base + (report == TWebReport::PdfCheck ? QStringLiteral(".pdf") : QStringLiteral(".htm"))));
}

} // namespace dudodu
