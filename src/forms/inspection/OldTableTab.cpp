// "轉入舊資料表": the insert statement of the old per-semester table for the offering of the check
// tab's current row, collected in meSQL to be run elsewhere.
#include "forms/inspection/InspectionForm.h"

#include "db/DataModule.h"
#include "forms/inspection/TabParts.h"
#include "model/InspectionSql.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

QWidget* TfrmINSPECTION::createOldTableTab() {
    auto* tab = Named(new QWidget, "TabSheet2");
    Button1 = MakeButton(tab, "Button1", QStringLiteral("產生轉入舊資料表 SQL"));
    meSQL = Named(new QPlainTextEdit(tab), "meSQL");
    meSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row({Button1}));
    layout->addWidget(meSQL, 1);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    return tab;
}

void TfrmINSPECTION::Button1Click() {
    const int record = dbadvSEMESUBJECT->CurrentRecord();
    const QString serial = dbadvSEMESUBJECT->Text(record, QStringLiteral("RSUBJ_SERNO"));
    TQueryDataSet& query = m_dm.q_tmp1();
    query.openSQL(OldTableOfferingSql(serial)); // without a row the statement fails and nothing is added
    if (query.recordCount() > 0)
        meSQL->appendPlainText(OldTableInsertSql(edSYEAR->text(), edSEME->text(), query));
    query.close();
}

} // namespace dudodu
