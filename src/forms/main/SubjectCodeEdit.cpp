/*
 * A floating panel over the main window that changes the code of the offering open in the editor.
 * bbEDIT_SUBJ_IDClick fills it from the editor's current subject. It also sets up the save-back
 * controls by whether the subject came from the programme rule or from an old rule table.
 * btSAVE_SUBJ_IDClick runs PassesChecks, which fills a TCodeChange, and then executes one batch
 * built from that change. Only when the batch succeeds are the new codes written into the editor
 * and the record and the panel hidden.
 */
#include "forms/main/SubjectCodeEdit.h"

#include "base/Dialogs.h"
#include "base/Errors.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"
#include "model/RuleSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dudodu {

namespace {

// Codes are counted in the bytes of the code page the database keeps: a wide character takes two.
int CodeBytes(const QString& text) {
    int bytes = 0;
    for (const QChar ch : text)
        bytes += ch.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

void Stop(const QString& text) {
    AskBox(QStringLiteral("STOP"), text, QStringLiteral("錯誤"));
}

} // namespace

// The panel is parented to the main window, so it floats inside it, and it stays hidden until the
// editor's button opens it.
TSubjectCodeEdit::TSubjectCodeEdit(TfrmKURSPLAN& main) : QFrame(&main), m_main(main) {
    setObjectName(QStringLiteral("paEDIT_SUBJ_ID"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* title = new QLabel(QStringLiteral("科目代碼編輯並回存至課規"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    lbOLD_SUBJ_ID = Named(new QLabel(this), "lbOLD_SUBJ_ID");
    lbOLD_SUBJ_ID->setStyleSheet(QStringLiteral("font-weight: bold; color: maroon"));
    edEDIT_SUBJ_ID = MakeEdit(this, "edEDIT_SUBJ_ID");
    edEditSubject_ID_SEC = MakeEdit(this, "edEditSubject_ID_SEC");
    ckSaveToDesg = Named(new QCheckBox(QStringLiteral("存回課規"), this), "ckSaveToDesg");
    ckSaveToDesg->setChecked(true);
    cbDesgSubjCode = Named(new QComboBox(this), "cbDesgSubjCode");
    cbDesgSubjCode->setMinimumWidth(140);
    edDESG_SUBJ_CODE = MakeEdit(this, "edDESG_SUBJ_CODE");
    btSAVE_SUBJ_ID = MakeButton(this, "btSAVE_SUBJ_ID", QStringLiteral("儲存"));
    Button17 = MakeButton(this, "Button17", QStringLiteral("離開"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(title, 0, 0, 1, 2);
    // A null caption leaves column 0 empty, so the checkbox sits under the captioned fields. The
    // rows start at 1, below the title.
    const std::pair<const char16_t*, QWidget*> rows[] = {{u"開課科目代碼", lbOLD_SUBJ_ID},
                                                         {u"開課科目更改後代碼", edEDIT_SUBJ_ID},
                                                         {u"對應課綱科目代碼", edEditSubject_ID_SEC},
                                                         {nullptr, ckSaveToDesg},
                                                         {u"原課規的科目代碼", cbDesgSubjCode},
                                                         {u"課規更改後科目代碼", edDESG_SUBJ_CODE}};
    int at = 1;
    for (const auto& [caption, control] : rows) {
        if (caption) layout->addWidget(new QLabel(QString::fromUtf16(caption), this), at, 0);
        layout->addWidget(control, at++, 1);
    }
    layout->addWidget(btSAVE_SUBJ_ID, at, 0);
    layout->addWidget(Button17, at, 1);

    // textEdited fires only on typing, so the setText calls in bbEDIT_SUBJ_IDClick do not copy
    // codes into the other fields.
    connect(edEDIT_SUBJ_ID, &QLineEdit::textEdited, this, Guarded([this] { edEDIT_SUBJ_IDKeyUp(); }));
    connect(ckSaveToDesg, &QCheckBox::clicked, this, Guarded([this] { ckSaveToDesgClick(); }));
    connect(btSAVE_SUBJ_ID, &QPushButton::clicked, this, Guarded([this] { btSAVE_SUBJ_IDClick(); }));
    connect(Button17, &QPushButton::clicked, this, Guarded([this] { Button17Click(); }));
    connect(m_main.Editor().EditSubjIdButton(), &QPushButton::clicked, this,
            Guarded([this] { bbEDIT_SUBJ_IDClick(); }));
    setVisible(false);
}

void TSubjectCodeEdit::bbEDIT_SUBJ_IDClick() {
    TCourseEditor& editor = m_main.Editor();
    // The editor's own code box is trimmed in place before it is copied and checked.
    editor.SetSubjectIdText(editor.SubjectIdText().trimmed());
    edEDIT_SUBJ_ID->setText(editor.SubjectIdText());
    edEditSubject_ID_SEC->setText(editor.SubjectIdSecText());
    TRULE_SUBJECT* subject = editor.CurrentSubject();
    if (editor.SubjectIdText().isEmpty() || !subject) {
        Stop(QStringLiteral("請先將科目資料選入編輯欄中 !"));
        return;
    }
    cbDesgSubjCode->clear();
    cbDesgSubjCode->setEditText(QString());
    edDESG_SUBJ_CODE->clear();
    // A programme-rule subject's box can be unticked only when the subject is expanded (FIsExpand
    // 1); otherwise the box stays ticked and disabled. Its old code is not picked from a list, so
    // the combo stays off.
    if (subject->IsFromRule()) {
        const bool section = subject->FIsExpand == 1;
        ckSaveToDesg->setEnabled(section);
        ckSaveToDesg->setText(section ? QStringLiteral("存回課規")
                                      : QStringLiteral("學程化課規會自動回存，無需勾選"));
        ckSaveToDesg->setChecked(true);
        cbDesgSubjCode->setEnabled(false);
        edDESG_SUBJ_CODE->setEnabled(true);
    } else {
        QStringList codes;
        bool read = true;
        try {
            ForEachRow(&m_main.DM().query1(), OldRuleCodesSql(subject->FFromYear, subject->FSubjectId),
                       [&codes](const TQueryDataSet& row) {
                           codes << row.fieldByName(QStringLiteral("SUBJ_CODE")).asString();
                       });
        } catch (const std::exception&) {
            read = false; // no rule table for that year: nothing to save back to
        }
        if (read) {
            cbDesgSubjCode->addItems(codes);
            // When there are no codes nothing is selected, and PassesChecks later refuses that
            // when saving back.
            cbDesgSubjCode->setCurrentIndex(codes.isEmpty() ? -1 : 0);
            ckSaveToDesg->setText(QStringLiteral("存回舊課規"));
            ckSaveToDesg->setEnabled(true);
            cbDesgSubjCode->setEnabled(true);
            edDESG_SUBJ_CODE->setEnabled(true);
        } else {
            ckSaveToDesg->setChecked(false);
            // setChecked emits no clicked signal, so the handler is called directly, and it
            // disables both rule fields.
            ckSaveToDesgClick();
        }
    }
    lbOLD_SUBJ_ID->setText(editor.SubjectIdText());
    adjustSize();
    move(192, 144);
    raise();
    show();
}

void TSubjectCodeEdit::edEDIT_SUBJ_IDKeyUp() {
    // The rule's new code follows the typed code as it is, while the syllabus code takes it
    // trimmed.
    edDESG_SUBJ_CODE->setText(edEDIT_SUBJ_ID->text());
    edEditSubject_ID_SEC->setText(edEDIT_SUBJ_ID->text().trimmed());
}

void TSubjectCodeEdit::ckSaveToDesgClick() {
    const bool on = ckSaveToDesg->isChecked();
    cbDesgSubjCode->setEnabled(on);
    edDESG_SUBJ_CODE->setEnabled(on);
}

void TSubjectCodeEdit::Button17Click() {
    hide();
}

bool TSubjectCodeEdit::PassesChecks(TCodeChange* change) {
    // A current subject is required here; btSAVE_SUBJ_IDClick returns earlier when there is none.
    TRULE_SUBJECT& subject = *m_main.Editor().CurrentSubject();
    // The values are trimmed back into the boxes, so what is checked and saved is what the user
    // then sees.
    edEDIT_SUBJ_ID->setText(edEDIT_SUBJ_ID->text().trimmed());
    edEditSubject_ID_SEC->setText(edEditSubject_ID_SEC->text().trimmed());
    const QString code = edEDIT_SUBJ_ID->text();
    const int bytes = CodeBytes(code);
    // Only 9 or 10 bytes pass. Nine ASCII characters give 9, eight give 8 and stop, and four CJK
    // characters plus one letter give 9.
    if (bytes != 9 && bytes != 10) {
        Stop(QStringLiteral("更改後科目代碼長度不對！"));
        return false;
    }
    const bool saveBack = ckSaveToDesg->isChecked();
    // These two checks apply only when saving back: the rule's new code must be non-empty and at
    // most 9 bytes.
    if (saveBack && edDESG_SUBJ_CODE->text().isEmpty()) {
        ShowMessage(QStringLiteral("未填寫課規更改後科目代碼"));
        return false;
    }
    if (saveBack && CodeBytes(edDESG_SUBJ_CODE->text()) > 9) {
        ShowMessage(QStringLiteral("課規更改後科目代碼超過九碼"));
        return false;
    }
    TQueryDataSet& query = m_main.DM().query1();
    QString dep;
    bool first = true;
    // Only the first row's dep_code is kept. With no rows, dep stays empty and goes into the
    // change as it is.
    ForEachRow(&query, DepartmentOfDepyrSql(subject.FDepyrCode), [&](const TQueryDataSet& row) {
        if (first) dep = row.fieldByName(QStringLiteral("dep_code")).asString();
        first = false;
    });
    // Reuse is looked up only for a changed 9-byte code, so a 10-byte code or the unchanged code
    // skips it. Only the first matching row builds the question.
    if (code != subject.FSubjectId && bytes == 9) {
        QString question;
        ForEachRow(&query, CodeReuseSql(code), [&](const TQueryDataSet& row) {
            if (!question.isEmpty()) return;
            question = QStringLiteral("學年") + row.fieldByName(QStringLiteral("YEAR")).asString() +
                       QStringLiteral("學期") + row.fieldByName(QStringLiteral("SEMESTER")).asString() +
                       QStringLiteral("科目名稱") + row.fieldByName(QStringLiteral("S_NAME")).asString() +
                       QStringLiteral("科目代碼重覆編");
        });
        if (!question.isEmpty() && AskBox(QStringLiteral("YES|NO"), question,
                                          QStringLiteral("科目代碼重覆確認存入")) == QLatin1String("NO"))
            return false;
    }
    // An old-rule subject that is saved back needs a chosen old code; a programme-rule subject
    // does not use the combo.
    if (!subject.IsFromRule() && saveBack && cbDesgSubjCode->currentText().isEmpty()) {
        Stop(QStringLiteral("原課規的科目代碼尚未選取!"));
        return false;
    }
    change->newCode = code;
    change->newCodeSec = edEditSubject_ID_SEC->text();
    change->serial = subject.FRsubjSerno;
    change->group = subject.FSubjectGroup;
    change->expanded = subject.FIsExpand == 1;
    change->groupText = subject.GroupText();
    change->saveBack = saveBack;
    change->ruleNewCode = edDESG_SUBJ_CODE->text();
    change->ruleYear = subject.FFromYear;
    change->ruleOldCode = cbDesgSubjCode->currentText();
    change->offeringDep = dep;
    change->loginDep = m_main.CurrentDepCode();
    change->subjectSysno = subject.SubjectSysno();
    return true;
}

void TSubjectCodeEdit::btSAVE_SUBJ_IDClick() {
    TRULE_SUBJECT* subject = m_main.Editor().CurrentSubject();
    if (!subject) return;
    TCodeChange change;
    if (!PassesChecks(&change)) return;
    // The batch is chosen by the subject's origin: the programme rule or an old rule table.
    const QString batch =
        subject->IsFromRule() ? ProgramRuleCodeChangeBatch(change) : OldRuleCodeChangeBatch(change);
    TQueryDataSet& query = m_main.DM().query1();
    try {
        query.close();
        query.setSQL(batch);
        query.execSQL();
    } catch (const TAppError& error) {
        // The panel stays open with what was typed, so the user can correct it.
        AskBox(QStringLiteral("OK"), error.message(), QStringLiteral("錯誤"));
        return;
    }
    // The editor and the record take the new codes only after the batch ran without error, so a
    // failed save leaves both unchanged.
    m_main.Editor().SetSubjectIdText(change.newCode);
    subject->SetSubjectId(change.newCode);
    subject->SetSubjectIdSec(change.newCodeSec);
    hide();
}

} // namespace dudodu
