// The grid's HTML export and the three reports built here, for the largest demo department on the
// embedded connection: the export through the main window's handler (grid loaded first), each report
// read and made into its HTML page, and each page printed as a PDF.
//
//   bench_reports [--runs 5] [--department CODE] [--out DIR]
//
// Prints the time per step (median, fastest, slowest). --department measures that department
// instead (in its busiest semester); --out also leaves its pages and PDFs in DIR to look at.
// Uses the demo database in $DUDODU_BENCH_DB (copied, never changed), or creates one at scale 1.
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "reports/OfferingCheckReport.h"
#include "reports/ReportData.h"
#include "reports/ReportFiles.h"
#include "reports/TeacherListReport.h"
#include "reports/TimetableReport.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace dudodu;

namespace {

struct Times {
    double median = 0, fastest = 0, slowest = 0;
};

// Runs the step `runs` times and converts each elapsed time from nanoseconds to milliseconds.
// After sorting, the median is element size/2: with 5 runs that is index 2, the third fastest.
Times timed(int runs, const std::function<void()>& step) {
    QList<double> list;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        list << timer.nsecsElapsed() / 1e6;
    }
    std::sort(list.begin(), list.end());
    return {list[list.size() / 2], list.first(), list.last()};
}

// `detail` follows the times, as the export's bytes or a PDF's pages.
void print(const char* what, const Times& t, const QString& detail = {}) {
    std::printf("%-22s %9.1f %8.1f %8.1f  %s\n", what, t.median, t.fastest, t.slowest, qPrintable(detail));
}

// Opens its own engine on the copied folder and picks the year and semester with the most
// offerings of `code`. It gives up if there are none, and returns the code, year, semester and
// that count. The engine closes on return.
bench::Department busiestSemesterOf(const QString& folder, const QString& code) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open %s: %s", qPrintable(folder), qPrintable(error));
    const auto r =
        engine->execute(QStringLiteral("select top 1 YEAR, SEMESTER, count(*) from VELM_DBASE..SEMESUBJECT "
                                       "where DEPARTMENT='%1' group by YEAR, SEMESTER order by count(*) desc")
                            .arg(code));
    if (!r.ok() || r.results.isEmpty() || r.results[0].rows.isEmpty())
        qFatal("no offerings of %s: %s", qPrintable(code), qPrintable(r.error));
    const QVariantList row = r.results[0].rows[0];
    return {code, row[0].toInt(), row[1].toInt(), row[2].toInt()};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per step."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption departmentOption(
        QStringLiteral("department"), QStringLiteral("The department to measure."), QStringLiteral("CODE"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Leave the reports in DIR."),
                                       QStringLiteral("DIR"));
    parser.addOptions({runsOption, departmentOption, outOption});
    parser.process(app);
    // A zero or unparsable value still gives one run, so `timed` always has a median.
    const int runs = std::max(1, parser.value(runsOption).toInt());

    TScopedScriptedDialogs dialogs;
    QTemporaryDir temp;
    // The work is done on a copy, so the demo database is never changed.
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    const bench::Department d = parser.isSet(departmentOption)
                                    ? busiestSemesterOf(folder, parser.value(departmentOption))
                                    : bench::largestDepartment(folder);
    std::printf("department %s, semester %d-%d, %d offerings; %d runs each (embedded)\n", qPrintable(d.code),
                d.year, d.semester, d.offerings, runs);

    TDM dm(std::make_unique<TEmbeddedConnection>(folder));
    TfrmKURSPLAN main(dm);
    TfrmLOGIN login(dm);
    bench::LogInAsOfficeOnConnect(main, login);
    // The main window is sized and shown, so the export runs on a laid-out, visible grid.
    main.resize(1280, 800);
    main.show();
    main.btCONNECTClick();
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(d.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(d.semester));
    auto* departments = main.findChild<QComboBox*>(QStringLiteral("cbLoginDepID"));
    // Every item whose code matches is selected. If none matches, the combo keeps its current
    // item.
    for (int i = 0; i < departments->count(); ++i)
        if (ComboItemCode(departments, i) == d.code) departments->setCurrentIndex(i);
    main.cbLoginDepIDChange();
    // Connect is clicked again once year, semester and department are set, so the grid counted and
    // exported below is that department's semester.
    main.btCONNECTClick();
    std::printf("grid rows %d\n", main.CourseGrid().RowCount() - 1);

    std::printf("%-22s %9s %8s %8s\n", "ms", "median", "fastest", "slowest");
    const QString exportPath = temp.filePath(QStringLiteral("grid.htm"));
    const Times exported = timed(runs, [&] {
        // The scripted dialogs answer the save prompt with `exportPath`. Each run overwrites the
        // same file, so the size printed is the last run's.
        dialogs->setNextFileName(exportPath);
        main.btSaveAsXLSClick();
    });
    print("grid HTML export", exported, QStringLiteral("%1 bytes").arg(QFileInfo(exportPath).size()));

    // Without `--out` the pages go to the temporary folder and are removed with it.
    const QString out = parser.isSet(outOption) ? parser.value(outOption) : temp.path();
    QDir().mkpath(out);
    TReportData data;
    // Timed on its own. Each report below loads its data again, so its HTML time includes a read.
    print("report data read",
          timed(runs, [&] { data = TReportData::Load(dm.query1(), d.code, d.year, d.semester); }));
    struct Report {
        const char* name;
        std::function<QString()> html;
    };
    const Report reports[] = {
        {"timetable",
         [&] { return TTimetableReport(TReportData::Load(dm.query1(), d.code, d.year, d.semester)).html(); }},
        {"teachers",
         [&] {
             return TTeacherListReport(TReportData::Load(dm.query1(), d.code, d.year, d.semester)).html();
         }},
        {"check",
         [&] {
             return TOfferingCheckReport(TReportData::Load(dm.query1(), d.code, d.year, d.semester)).html();
         }},
    };
    for (const Report& report : reports) {
        // Files are named after code and report, for example "CS___timetable" for department CS__.
        const QString base = QDir(out).filePath(d.code + QLatin1Char('_') + QLatin1String(report.name));
        QString page;
        const QByteArray htmlLabel = QByteArray(report.name) + " HTML";
        print(htmlLabel.constData(), timed(runs, [&] {
                  // The page of the last run is the one printed as a PDF below.
                  page = report.html();
                  const QString error = WriteReportHtml(base + QStringLiteral(".htm"), page);
                  if (!error.isEmpty()) qFatal("%s", qPrintable(error));
              }));
        int pages = 0;
        const QByteArray pdfLabel = QByteArray(report.name) + " PDF";
        const Times printed = timed(runs, [&] {
            // `pages` is set by each run, so the count printed is the last run's.
            const QString error = WriteReportPdf(base + QStringLiteral(".pdf"), page, &pages);
            if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        });
        print(pdfLabel.constData(), printed, QStringLiteral("%1 pages").arg(pages));
    }
    return 0;
}
