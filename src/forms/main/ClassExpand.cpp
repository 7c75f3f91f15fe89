/*
 * Implements the class-expansion panel, which floats over the main window. btAddClassClick checks
 * the offering open in the editor and then shows the panel. bbExpandClassClick checks the typed
 * count, asks twice, turns the count into suffixes with SectionSuffix and passes them to
 * WriteSections. WriteSections copies the source offering's fields into one new grid-bound record
 * per suffix and stores each one through the editor's write context. When a later section fails,
 * the sections stored before it stay in place. Edit16 is hidden and only filters keys.
 */
#include "forms/main/ClassExpand.h"

#include "base/Dialogs.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"
#include "model/OfferingWrite.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace dudodu {

// k counts from 1: k=1 gives AA, k=26 gives AZ and k=27 gives BA. The first letter is taken modulo
// 26, so k=677 gives AA again.
QString SectionSuffix(int k) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QString(letters.at((k - 1) / 26 % 26)) + letters.at((k - 1) % 26);
}

// The panel is parented to the main window so that it shows inside it, and it stays hidden until
// btAddClassClick.
TClassExpand::TClassExpand(TfrmKURSPLAN& main) : QFrame(&main), m_main(main) {
    setObjectName(QStringLiteral("paEXPANDCLASS"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    edORIG_CLASS_ID = MakeEdit(this, "edORIG_CLASS_ID", 9);
    edORIG_CLASS_ID->setReadOnly(true);
    edEXTENDNUM = MakeEdit(this, "edEXTENDNUM");
    Edit16 = MakeEdit(this, "Edit16", 2);
    Edit16->setVisible(false);
    Edit16->installEventFilter(this);
    bbExpandClass = MakeButton(this, "bbExpandClass", QStringLiteral("確定"));
    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("放棄"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("科 目 代 碼"), this), 0, 0);
    layout->addWidget(edORIG_CLASS_ID, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("擴展班別數"), this), 1, 0);
    layout->addWidget(edEXTENDNUM, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("請輸入數字 (如: 5 班)"), this), 1, 2);
    auto* warning =
        new QLabel(QStringLiteral("**同一科目,請必勿重覆擴班,若要再新增擴班,請通知課務組辦理"), this);
    warning->setStyleSheet(QStringLiteral("color: maroon"));
    layout->addWidget(warning, 2, 0, 1, 3);
    layout->addWidget(bbExpandClass, 3, 1);
    layout->addWidget(BitBtn1, 3, 2);
    layout->addWidget(Edit16, 4, 0);
    connect(bbExpandClass, &QPushButton::clicked, this, Guarded([this] { bbExpandClassClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    setVisible(false);
}

void TClassExpand::btAddClassClick() {
    const TRULE_SUBJECT* subject = m_main.Editor().CurrentSubject();
    if (!subject) throw TAppError(QStringLiteral("請先指定開課科目！"));
    // FIsExpand is set to 1 on the records WriteSections makes, so a section cannot be expanded
    // again.
    if (subject->FIsExpand == 1) throw TAppError(QStringLiteral("此科目已經執行過擴班！"));
    if (subject->FOrigin == TRULE_SUBJECT::FromRule)
        throw TAppError(QStringLiteral("此科目剛由課規選入，請編輯教室及教師資料並儲存後，再進行擴班！"));
    edORIG_CLASS_ID->setText(subject->FSubjectId);
    adjustSize();
    move(32, 32);
    raise();
    show();
    edEXTENDNUM->setFocus();
}

void TClassExpand::BitBtn1Click() {
    hide();
}

bool TClassExpand::eventFilter(QObject* watched, QEvent* event) {
    // Edit16 takes letters only, as capitals.
    if (watched == Edit16 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace reaches the edit unchanged, and every other key is consumed. A single letter
        // is inserted as a capital, so typing b adds B, while digits and arrow keys do nothing.
        if (key->key() == Qt::Key_Backspace) return false;
        const QString text = key->text().toUpper();
        if (text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z'))
            Edit16->insert(text);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TClassExpand::bbExpandClassClick() {
    const QString typed = edEXTENDNUM->text();
    // An empty or all-blank count is caught here, before the digit check.
    if (TrimBlanks(typed).isEmpty()) {
        ShowMessage(QStringLiteral("請輸入擴班數"));
        return;
    }
    if (!IsDigitsOnly(typed)) {
        ShowMessage(QStringLiteral("請輸入數字!!"));
        return;
    }
    if (AskBox(QStringLiteral("YES|NO"),
               QStringLiteral("確定要擴增此科目?(若操作錯誤將造成您更改的麻煩哦!!)"),
               QStringLiteral("【注意】請詳細檢查科目代碼是否正確")) == QLatin1String("NO"))
        return;
    QApplication::beep();
    QApplication::beep();
    if (AskBox(QStringLiteral("YES|NO"), QStringLiteral("再次 確定要擴增此科目?(請務必確定後才按 '是'鍵!!)"),
               QStringLiteral("【注意】請再詳細檢查科目代碼是否正確")) == QLatin1String("NO"))
        return;
    // For example, 3 gives AA, AB and AC. toInt returns 0 when the number overflows int, and 0
    // gives an empty list, which WriteSections ignores. The reminder below still shows in that
    // case.
    const int n = TrimBlanks(typed).toInt();
    QStringList suffixes;
    for (int k = 1; k <= n; ++k)
        suffixes << SectionSuffix(k);
    WriteSections(suffixes);
    AskBox(QStringLiteral("OK"), QStringLiteral("【注意】擴充之原科目並未被刪除,請您自行刪除 !!"),
           QStringLiteral("請自行刪除原科目"));
    // Done: left open, the panel would invite expanding the same subject again. After a failing
    // section it stays, with the message saying which sections were made.
    hide();
}

void TClassExpand::WriteSections(const QStringList& suffixes) {
    TRULE_SUBJECT* source = m_main.Editor().CurrentSubject();
    if (!source || suffixes.isEmpty()) return;
    const TRULE_SUBJECT& o = *source;
    TCourseGrid& grid = m_main.CourseGrid();
    TQueryDataSet& q_tmp = m_main.DM().q_tmp();
    const auto context = m_main.Editor().WriteContext();
    // No room check ran for the copies: conflicts the last save chose to leave out are not theirs.
    context->RentalConflicts().clear();

    // The range runs from 0 to the section count. With a 300 ms minimum duration, a short run may
    // finish before the dialog appears.
    QProgressDialog progress(QStringLiteral("擴班中..."), QString(), 0, int(suffixes.size()), &m_main);
    progress.setWindowTitle(QStringLiteral("進行單科擴班"));
    progress.setMinimumDuration(300);
    progress.setWindowModality(Qt::WindowModal);
    QStringList made;
    for (const QString& suffix : suffixes) {
        // For example, a source id ABCDEFGH12 with suffix AB gives the label 擴班 ABCDEFGHAB (1 /
        // 3).
        progress.setLabelText(QStringLiteral("擴班 %1 (%2 / %3)")
                                  .arg(o.FSubjectId.left(8) + suffix)
                                  .arg(made.size() + 1)
                                  .arg(suffixes.size()));
        // Row 1 of a list without offerings is used; otherwise the section goes below the last row.
        const bool appended = grid.RowSubject(1) != nullptr;
        if (appended) grid.setRowCount(grid.RowCount() + 1);
        // With 5 rows and row 1 taken, the count becomes 6 and the section goes to row 5.
        const int row = appended ? grid.RowCount() - 1 : 1;
        // The record is created with the FromDatabase origin, so btAddClassClick's refusal of
        // offerings just taken from the rules never applies to it.
        auto r = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, &grid, row, &q_tmp);
        r->FYear = o.FYear;
        r->FFromYear = o.FFromYear;
        r->FSemester = o.FSemester;
        r->FDepartment = o.FDepartment;
        r->SetDepyrCode(o.FDepyrCode);
        // The section id keeps the first 8 characters of the source id and adds the suffix. The
        // name keeps the whole source name and adds the suffix.
        r->SetSubjectId(o.FSubjectId.left(8) + suffix);
        r->SetSubjectIdSec(o.FSubjectIdSec.left(9));
        r->SetMust(o.FMust);
        r->SetSubjMode(o.FSubjMode);
        r->SetLimit(o.FLimit);
        r->SetSName(o.FSName + suffix);
        r->SetCredit(o.FCredit);
        r->SetHour(o.FHour);
        r->SetLab(o.FLab);
        r->SetEName(o.FEName);
        r->SetBelong(o.FBelong);
        r->SetBelongDepyrCode(o.FBelongDepyrCode);
        r->SetWorkPlace(o.FWorkPlace);
        r->SetSubjKind(o.FSubjKind);
        r->SetNote(o.FNote);
        r->SetEpField(o.FEpField);
        r->SetSemeEng(o.FSemeEng);
        *static_cast<QStringList*>(r->FTeachers.get()) = *o.FTeachers;
        // Each classroom slot of the new record takes the source's slot of the same index. The
        // teacher list was copied as a whole above.
        for (size_t n = 0; n < r->FClassRooms.size(); ++n)
            r->FClassRooms[n]->AssignFrom(*o.FClassRooms[n]);
        r->SetIsEval(o.FIsEval);
        r->SetStatus(o.FStatus);
        r->SetSalaryGroup(o.FSalaryGroup);
        r->SetEvalGroup(o.FEvalGroup);
        r->FIsExpand = 1;
        r->SetCrsDepyrCode(o.FCrsDepyrCode);
        r->SetRuleRel(o.FRuleRel);
        r->SetTermId(o.FTermId);
        r->SetTerm(o.FTerm);
        // The creator is the logged-in user, not the creator of the source offering.
        r->FCrUserId = m_main.LoginState().FLoginUserId;
        // A fresh, empty rule designation is always attached. Its fields are filled from the
        // source only when the source has one.
        r->SetRuleDesg(TRuleDesg::CreateEmpty(&q_tmp));
        if (o.FRuleDesg) {
            TRuleDesg& desg = *r->FRuleDesg;
            desg.FSubjectSysno = o.FRuleDesg->FSubjectSysno;
            desg.FProgramId = o.FRuleDesg->FProgramId;
            desg.FPreDepyrCode = o.FRuleDesg->FPreDepyrCode;
            *static_cast<QStringList*>(desg.FSpheres.get()) = *o.FRuleDesg->FSpheres;
            *static_cast<QStringList*>(desg.FPreSubjects.get()) = *o.FRuleDesg->FPreSubjects;
        }
        const TWriteOutcome outcome = r->InsertOffering(*context);
        if (!outcome) {
            // The failed record is dropped before its row goes: an appended row is removed and a
            // reused row 1 is cleared. Sections stored before this one stay stored, and the status
            // line and the error text list them.
            r.reset();
            if (appended)
                grid.removeRow(row);
            else
                grid.clearRow(row);
            const QString kept = made.isEmpty()
                                     ? QStringLiteral("未新增任何擴班。")
                                     : QStringLiteral("已新增的擴班: ") + made.join(QStringLiteral("、"));
            m_main.ShowEditOutcome(kept);
            throw TAppError(QStringLiteral("無法新增開課資料: %1\n%2").arg(outcome.text, kept));
        }
        r->FStamp = QStringLiteral("|");
        made << r->FSubjectId;
        // The grid takes over the record, and made already holds its id for the final status line.
        grid.setObject(row, std::move(r));
        grid.autoSizeRow(row);
        // Selects the new row, so the last section made ends up as the current row.
        grid.setRow(row);
        progress.setValue(int(made.size()));
    }
    // The line under the grid counts the new rows.
    m_main.ShowEditOutcome(QStringLiteral("已新增的擴班: ") + made.join(QStringLiteral("、")));
}

} // namespace dudodu
