// "停開查詢": the cancelled offerings of a department or of the whole university ("全校停開"), with
// their current and historic course selections.
#include "forms/inspection/InspectionForm.h"

#include "base/Text.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "forms/inspection/TabParts.h"
#include "forms/main/CourseEditor.h"
#include "model/InspectionSql.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

QWidget* TfrmINSPECTION::createCancelledTab() {
    auto* tab = Named(new QWidget, "TabSheet7");
    edyear = SemesterEdit(tab, "edyear", 48);
    edSemester = SemesterEdit(tab, "edSemester", 28);
    cbLoginDepID2 = Named(new QComboBox(tab), "cbLoginDepID2");
    cbLoginDepID2->setMinimumWidth(240);
    btnSemesatus = MakeButton(tab, "btnSemesatus", QStringLiteral("停開查詢"));
    BitBtn2 = MakeButton(tab, "BitBtn2", QStringLiteral("匯出EXCEL"));
    DBAdvStringGrid2 = new TDataGrid(tab, "DBAdvStringGrid2");
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(
        Row({Caption(tab, QStringLiteral("學年：")), edyear, Caption(tab, QStringLiteral("學期：")),
             edSemester, Caption(tab, QStringLiteral("系所：")), cbLoginDepID2, btnSemesatus, BitBtn2}));
    layout->addWidget(DBAdvStringGrid2, 1);
    connect(btnSemesatus, &QPushButton::clicked, this, Guarded([this] { btnSemesatusClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    return tab;
}

void TfrmINSPECTION::btnSemesatusClick() {
    const int index = cbLoginDepID2->currentIndex();
    if (index < 0) return;
    // The subject list of the combine tab follows the semester's offerings whatever the query does.
    const auto reloadSubjects = [this] {
        lbCOMB_SUBJECTS->clear();
        if (!IsTypedNumber(edCBYEAR->text()) || !IsTypedNumber(edCBSEME->text())) return;
        LoadComboFromSQL(cbSUBJECTS, m_dm.query1(), CombineSubjectsSql(edCBYEAR->text(), edCBSEME->text()));
    };
    QString y, s;
    if (!TypedSemester(edyear, edSemester, &y, &s)) {
        reloadSubjects();
        return;
    }
    // The department code leads each item's text; the last item lists every department.
    const QString text = cbLoginDepID2->itemText(index);
    const QString department = text == kWholeUniversity ? QString() : LeftChars(text, 4);
    TGridLayout layout;
    layout.labels = {{QStringLiteral("collage"), QStringLiteral("學院")},
                     {QStringLiteral("dep_name"), QStringLiteral("系所")}};
    layout.fixedColumns = 1;
    try {
        QueryInto(CancelledSql(y, s, department), astadsSEMEStatus, DBAdvStringGrid2, layout);
    } catch (...) {
        // The query's own error is the one the user sees.
        try {
            reloadSubjects();
        } catch (...) {
        }
        throw;
    }
    reloadSubjects();
}

void TfrmINSPECTION::BitBtn2Click() {
    m_saveFilter = QStringLiteral("excel file  (*.xlsx)");
    ExportGrid(DBAdvStringGrid2, QStringLiteral("停開查詢"));
}

} // namespace dudodu
