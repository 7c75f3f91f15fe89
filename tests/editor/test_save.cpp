// The editor's save through the real window on a demo copy, with scripted answers: a new offering
// from a blank one, from a curriculum rule and as a copy of a stored one; updates with and without
// the rooms touched; refusals that write nothing; a change saved meanwhile by someone else. The SQL
// of each save is pinned.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "db/DataModule.h"
#include "model/Clock.h"
#include "model/Serials.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

class SaveTest : public ::testing::Test {
  protected:
    // The rental check and the serials must not depend on the day or on chance.
    SaveTest()
        : clock(QDateTime(QDate(2027, 1, 5), QTime(9, 30))),
          digits([this] { return QStringLiteral("%1").arg(++drawn, 5, 10, QLatin1Char('0')); }) {}

    static QString One(EditorRig& rig, const QString& sql) {
        TQueryDataSet& query = rig.dm->q_tmp1();
        query.openSQL(sql);
        const QString value = query.eof() ? QString() : query.field(0).asString();
        query.close();
        return value;
    }
    static int Count(EditorRig& rig, const QString& sql) { return One(rig, sql).toInt(); }
    static QStringList Row(EditorRig& rig, const QString& sql) {
        QStringList values;
        TQueryDataSet& query = rig.dm->q_tmp1();
        query.openSQL(sql);
        for (int c = 0; c < query.fieldCount() && !query.eof(); ++c)
            values << query.field(c).asString();
        query.close();
        return values;
    }
    static QStringList Column(EditorRig& rig, const QString& sql) {
        QStringList values;
        TQueryDataSet& query = rig.dm->q_tmp1();
        query.openSQL(sql);
        for (; !query.eof(); query.next())
            values << query.field(0).asString();
        query.close();
        return values;
    }

    template <typename T> static T* Control(EditorRig& rig, const char* name) {
        return Find<T>(rig.editor(), name);
    }
    static void Choose(QComboBox* combo, const QString& text) {
        combo->setCurrentIndex(combo->findText(text));
        ASSERT_GE(combo->currentIndex(), 0) << text.toStdString();
    }

    // A new offering on the blank editor: two teachers, room 101 on Saturday periods 14 to 16.
    void FillBlank(EditorRig& rig, const QString& code) {
        TCourseEditor& e = rig.editor();
        Control<QLineEdit>(rig, "edSUBJECT_ID")->setText(code);
        Control<QLineEdit>(rig, "edS_NAME")->setText(QStringLiteral("O'Neil的資料庫"));
        Control<QLineEdit>(rig, "edE_NAME")->setText(QStringLiteral("Databases -- O'Neil"));
        Control<QLineEdit>(rig, "edCREDIT")->setText(QStringLiteral("3"));
        Control<QLineEdit>(rig, "edHOUR")->setText(QStringLiteral("3"));
        Control<QLineEdit>(rig, "edLAB")->setText(QStringLiteral("0"));
        Control<QLineEdit>(rig, "edNOTE")->setText(QStringLiteral("note ' --"));
        Choose(Control<QComboBox>(rig, "cbWORK_PLACE"), QStringLiteral("學二"));
        Control<QComboBox>(rig, "cbCLASSTYPE")->setCurrentIndex(0);
        Control<QLineEdit>(rig, "edcrsyear")->setText(QStringLiteral("115"));
        e.edcrsyearKeyUp();
        Control<QComboBox>(rig, "cbCrsDepyr_code")->setCurrentIndex(0);
        Choose(Control<QComboBox>(rig, "cbTerm_id"), QStringLiteral("0"));
        Control<QRadioButton>(rig, "rbEval")->setChecked(true);
        Control<QComboBox>(rig, "cbSALARYID")->setCurrentIndex(0);
        Control<QComboBox>(rig, "cbEVALID")->setCurrentIndex(1); // 0 is "not chosen yet"
        e.SetTeacherLines({QStringLiteral("10101=王大明"), QStringLiteral("-1=待聘")});
        RoomChoice rooms = e.roomChoice();
        TCLASSROOMList& list = rooms.lists[0];
        list.FRoomIdNo = 101;
        list.FRoomName = QStringLiteral("綜101");
        list.FLocation = 1;
        list.clear();
        list.append({QStringLiteral("6=14"), QStringLiteral("6=15"), QStringLiteral("6=16")});
        e.applyRoomChoice(rooms);
    }

    // Saves, answering the questions asked in turn; what the save sent.
    QStringList Save(EditorRig& rig, const QStringList& answers = {QStringLiteral("YES")}) {
        dialogs->clear();
        for (const QString& answer : answers)
            dialogs->setNextAnswer(answer);
        rig.recorder->clear();
        rig.editor().btSaveEditClick();
        QStringList asked;
        for (const auto& shown : dialogs->shown())
            asked << shown.message.text.left(30);
        EXPECT_EQ(dialogs->pendingAnswers(), 0)
            << "questions not asked; shown: " << asked.join(" / ").toStdString();
        EXPECT_TRUE(dialogs->problems().isEmpty()) << dialogs->problems().join('\n').toStdString();
        return rig.sent();
    }
    static bool Writes(const QStringList& sent) {
        for (const QString& batch : sent)
            if (batch.startsWith(QLatin1String("begin transaction"))) return true;
        return false;
    }

    TScopedScriptedDialogs dialogs;
    TScopedClock clock;
    int drawn = 0;
    TScopedRandomDigits digits;
};

TEST_F(SaveTest, NewBlankOfferingIsInsertedIntoANewGridRow) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    const int rows = rig.grid().RowCount();
    rig.editor().bbADDNEWClick();
    FillBlank(rig, QStringLiteral("CS__9001A"));
    const QStringList sent = Save(rig);
    test::ExpectSent(sent, QStringLiteral("save_insert_blank"));

    ASSERT_EQ(rig.grid().RowCount(), rows + 1);
    const TRULE_SUBJECT* saved = rig.grid().RowSubject(rows);
    ASSERT_TRUE(saved);
    EXPECT_EQ(rig.editor().CurrentSubject(), saved);
    EXPECT_EQ(saved->FOrigin, TRULE_SUBJECT::FromDatabase);
    EXPECT_EQ(rig.grid().Cells(0, rows), QStringLiteral("CS__9001A"));
    const QString serial = QString::number(saved->FRsubjSerno);
    EXPECT_EQ(One(rig, "select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial),
              QStringLiteral("O'Neil的資料庫"));
    EXPECT_EQ(One(rig, "select SUBJECT_ID_SEC from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial),
              QStringLiteral("CS__90010"));
    EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=" + serial), 2);
    EXPECT_GT(Count(rig, "select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=" + serial), 0);
    // A further save of the same offering is an update.
    EXPECT_TRUE(Control<QLineEdit>(rig, "edSUBJECT_ID")->isReadOnly());
    EXPECT_FALSE(Find<QCheckBox>(*rig.main, "cbSaveAs")->isChecked());
}

TEST_F(SaveTest, RuleOfferingKeepsItsCurriculumLink) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    rig.editor().bbADDNEWClick();
    const int sysno = One(rig, "select min(subject_sysno) from VELM_DBASE..rule_subject").toInt();
    auto rule = std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::FromRule);
    rule->SetRuleDesg(
        std::make_unique<TRuleDesg>(&rig.dm->q_tmp(), sysno, 7, QStringLiteral("CS__115B1"), -1));
    rule->FFromYear = 115;
    rule->FFromDep = QStringLiteral("CS__");
    rule->FIsExpand = 1;
    rule->FTeachers->SetTcherEditor(nullptr);
    rig.editor().SetCurrentSubject(std::move(rule));
    FillBlank(rig, QStringLiteral("CS__9003A"));
    Save(rig);
    const TRULE_SUBJECT* saved = rig.editor().CurrentSubject();
    ASSERT_TRUE(saved && saved->FRsubjSerno > 0);
    const QString serial = QString::number(saved->FRsubjSerno);
    EXPECT_EQ(Row(rig, "select SUBJECT_SYSNO, PROGRAM_ID, PRE_DEPYRCODE, fromyear, IsExpand from "
                       "VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" +
                           serial),
              (QStringList{QString::number(sysno), "7", "CS__115B1", "115", "1"}));
}

TEST_F(SaveTest, StoredOfferingIsUpdatedInPlace) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
    TRULE_SUBJECT* record = rig.editor().CurrentSubject();
    const QString group = QString::number(record->FSubjectGroup);
    const QString rentals =
        "select rent_no from GADEP..RMR_Rent_master where SUBJECT_GROUP=" + group + " order by rent_no";
    const QStringList before = Column(rig, rentals);
    Control<QLineEdit>(rig, "edS_NAME")->setText(QStringLiteral("人工智慧導論（新）"));
    const QStringList sent = Save(rig);
    ASSERT_TRUE(Writes(sent)) << (dialogs->shown().isEmpty() ? ""
                                                             : dialogs->last().message.text.toStdString());
    test::ExpectSent(sent, QStringLiteral("save_update"));
    EXPECT_EQ(One(rig, "select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" +
                           QString::number(record->FRsubjSerno)),
              QStringLiteral("人工智慧導論（新）"));
    EXPECT_EQ(rig.grid().Cells(1, record->FGridRow), QStringLiteral("人工智慧導論（新）"));
    EXPECT_EQ(Column(rig, rentals), before); // rooms not touched: the rentals stay

    // The room picker was opened and a slot moved: the group's rentals are written anew.
    rig.editor().bbCLASSROOM1Click();
    RoomChoice rooms = rig.editor().roomChoice();
    rooms.lists[0].clear();
    rooms.lists[0].append({QStringLiteral("6=14"), QStringLiteral("6=15"), QStringLiteral("6=16")});
    rig.editor().applyRoomChoice(rooms);
    const QStringList moved = Save(rig);
    test::ExpectSent(moved, QStringLiteral("save_update_rooms"));
    EXPECT_NE(Column(rig, rentals), before);
    EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=" + group +
                             " and weekday=6"),
              3);
    EXPECT_FALSE(record->FClassRoom1->FModified);
}

TEST_F(SaveTest, SaveAsCopiesAStoredOfferingUnderANewSerial) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
    const TRULE_SUBJECT* original = rig.editor().CurrentSubject();
    const int rows = rig.grid().RowCount();
    Find<QCheckBox>(*rig.main, "cbSaveAs")->click();
    EXPECT_FALSE(Control<QLineEdit>(rig, "edSUBJECT_ID")->isReadOnly());
    Control<QLineEdit>(rig, "edSUBJECT_ID")->setText(QStringLiteral("CS__9002A"));
    const QStringList sent = Save(rig);
    test::ExpectSent(sent, QStringLiteral("save_as"));
    ASSERT_EQ(rig.grid().RowCount(), rows + 1);
    const TRULE_SUBJECT* copy = rig.editor().CurrentSubject();
    ASSERT_NE(copy, original);
    EXPECT_NE(copy->FRsubjSerno, original->FRsubjSerno);
    EXPECT_EQ(One(rig, "select SUBJECT_SYSNO from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" +
                           QString::number(copy->FRsubjSerno)),
              QString::number(original->FRuleDesg->FSubjectSysno));
    EXPECT_EQ(rig.grid().RowSubject(original->FGridRow), original); // the original stays as it was
    EXPECT_FALSE(Find<QCheckBox>(*rig.main, "cbSaveAs")->isChecked());
}

// Under the row boundary a department account saves its own department's offering and no other: GC__
// with CS__'s list in its grid (which its own login does not offer) is refused with the boundary's
// text, and nothing is written.
TEST_F(SaveTest, ADepartmentAccountSavesOnlyItsOwnDepartmentsOfferings) {
    struct Case {
        const char* account;
        QString refusal; // empty: saved
    };
    const Case cases[] = {
        {"CS__", {}},
        {"cssuser", {}}, // a curriculum-system user granted CS__
        {"GC__", "Permission denied: a department account may change only rows of its own department (GC__); "
                 "the row of VELM_DBASE..SEMESUBJECT belongs to the department CS__."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        EditorRig rig(QString::fromUtf8(c.account), QStringLiteral("讀寫"));
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
        const TRULE_SUBJECT* record = rig.editor().CurrentSubject();
        const QString stored = "select NOTE, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" +
                               QString::number(record->FRsubjSerno);
        const QStringList before = Row(rig, stored);
        Control<QLineEdit>(rig, "edNOTE")->setText(QStringLiteral("改到三樓上課"));
        dialogs->clear();
        dialogs->setNextAnswer(QStringLiteral("YES"));
        rig.recorder->clear();
        QString raised;
        try {
            rig.editor().btSaveEditClick();
        } catch (const TAppError& e) {
            raised = e.message();
        }
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->last().message.text, QStringLiteral("您確定要將資料存入資料庫內 ?"));
        ASSERT_TRUE(Writes(rig.sent()));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(raised, QString());
            EXPECT_EQ(Row(rig, stored),
                      QStringList({QStringLiteral("改到三樓上課"), QString::fromUtf8(c.account)}));
        } else {
            EXPECT_EQ(raised, QStringLiteral("無法更新開課資料: ") + c.refusal);
            EXPECT_EQ(Row(rig, stored), before);
        }
    }
}

// A department account's new offering passes the boundary: its own group, its account as creator.
TEST_F(SaveTest, ADepartmentAccountsNewOfferingStartsItsOwnGroupUnderItsAccount) {
    EditorRig rig(QStringLiteral("CS__"), QStringLiteral("讀寫"));
    ASSERT_EDITOR_RIG(rig);
    const int rows = rig.grid().RowCount();
    rig.editor().bbADDNEWClick();
    FillBlank(rig, QStringLiteral("CS__9001A"));
    ASSERT_TRUE(Writes(Save(rig)));
    ASSERT_EQ(rig.grid().RowCount(), rows + 1);
    const TRULE_SUBJECT* saved = rig.grid().RowSubject(rows);
    ASSERT_TRUE(saved);
    const QString serial = QString::number(saved->FRsubjSerno);
    EXPECT_EQ(Row(rig, "select SUBJECT_GROUP, DEPARTMENT, cr_userid from VELM_DBASE..SEMESUBJECT where "
                       "RSUBJ_SERNO=" +
                           serial),
              QStringList({serial, QStringLiteral("CS__"), QStringLiteral("CS__")}));
    EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=" + serial), 2);
    EXPECT_GT(Count(rig, "select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=" + serial), 0);
}

// A refusal in each of its forms ends the save with nothing written and the grid as it was.
TEST_F(SaveTest, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(EditorRig&)> change;
        QString shown;  // STOP box (caption 錯誤) or message
        QString raised; // or the error raised
    };
    const QList<Case> cases{
        {"no teacher", [](EditorRig& rig) { rig.editor().SetTeacherLines({}); }, "教師未輸入 !", {}},
        {"fewer periods than credits",
         [](EditorRig& rig) { Control<QLineEdit>(rig, "edCREDIT")->setText("4"); },
         "教室節次必須大於等於學分數",
         {}},
        {"credits not a number",
         [](EditorRig& rig) { Control<QLineEdit>(rig, "edCREDIT")->setText("x"); },
         {},
         "學分數要需入數值。"},
        {"confirmation declined", [](EditorRig&) {}, "您確定要將資料存入資料庫內 ?", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        rig.editor().bbADDNEWClick();
        FillBlank(rig, QStringLiteral("CS__9001A"));
        c.change(rig);
        const int rows = rig.grid().RowCount();
        dialogs->clear();
        dialogs->setNextAnswer(QStringLiteral("NO"));
        rig.recorder->clear();
        QString raised;
        try {
            rig.editor().btSaveEditClick();
        } catch (const TAppError& e) {
            raised = e.message();
        }
        EXPECT_EQ(raised, c.raised);
        if (!c.shown.isEmpty()) {
            ASSERT_FALSE(dialogs->shown().isEmpty());
            EXPECT_EQ(dialogs->last().message.text, c.shown);
        }
        EXPECT_FALSE(Writes(rig.sent()));
        EXPECT_EQ(rig.grid().RowCount(), rows);
        EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMESUBJECT where SUBJECT_ID='CS__9001A'"), 0);
        EXPECT_FALSE(Control<QLineEdit>(rig, "edSUBJECT_ID")->isReadOnly());
    }
}

TEST_F(SaveTest, AChangeSavedMeanwhileIsNotOverwrittenUnasked) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
    const QString serial = QString::number(rig.editor().CurrentSubject()->FRsubjSerno);
    // Another workstation saves the offering after it was opened here.
    ASSERT_TRUE(
        rig.engine
            ->execute("update VELM_DBASE..SEMESUBJECT set S_NAME='別人改的', md_date='2027-01-05 09:10:00', "
                      "md_userid='dep01' where RSUBJ_SERNO=" +
                      serial)
            .ok());
    Control<QLineEdit>(rig, "edS_NAME")->setText(QStringLiteral("我改的"));
    // Yes to storing, no to overwriting, no to reloading.
    const QStringList sent = Save(rig, {"YES", "NO", "NO"});
    EXPECT_FALSE(Writes(sent));
    bool named = false;
    for (const auto& shown : dialogs->shown())
        named = named ||
                (shown.message.text.contains("dep01") && shown.message.text.contains("2027-01-05 09:10"));
    EXPECT_TRUE(named);
    EXPECT_EQ(One(rig, "select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial),
              QStringLiteral("別人改的"));

    // Asked again, the user overwrites; the next save of the same window asks nothing more.
    Save(rig, {"YES", "YES"});
    EXPECT_EQ(One(rig, "select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial),
              QStringLiteral("我改的"));
    const QStringList again = Save(rig);
    EXPECT_TRUE(Writes(again));

    // Deleted elsewhere: the update would write nothing, so the save says so instead.
    ASSERT_TRUE(rig.engine->execute("delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial).ok());
    const QStringList gone = Save(rig, {"YES", "OK", "NO"});
    EXPECT_FALSE(Writes(gone));
    bool told = false;
    for (const auto& shown : dialogs->shown())
        told = told || shown.message.text == QStringLiteral("此開課資料已被他人刪除，無法儲存！");
    EXPECT_TRUE(told);
}

// Without a rental window for the semester the grid's cells are emptied but its rows keep their
// records: the offering open in the editor stays, and once the window exists it saves as before.
TEST_F(SaveTest, NoRentalWindowEmptiesTheCellsButKeepsTheOffering) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    const QString window =
        One(rig, "select SDATE + '|' + EDATE from GADEP..RMR_YEARSEME where YEAR=115 and SEME=2");
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(rig.engine->execute("delete GADEP..RMR_YEARSEME where YEAR=115 and SEME=2").ok());
    // An inter-school offering books no room, so the rental check before the write reads no window.
    ASSERT_TRUE(rig.open(QStringLiteral("CS__5006A")));
    TRULE_SUBJECT* record = rig.editor().CurrentSubject();
    const int row = record->FGridRow;
    const int rows = rig.grid().RowCount();
    Control<QLineEdit>(rig, "edS_NAME")->setText(QStringLiteral("人工智慧導論（改）"));
    const QStringList refused = Save(rig, {"YES", "OK"});
    EXPECT_FALSE(Writes(refused));
    bool told = false;
    for (const auto& shown : dialogs->shown())
        told = told || shown.message.text == QStringLiteral("尚未產生講堂借用起迄時間！");
    EXPECT_TRUE(told);
    EXPECT_TRUE(rig.grid().Cells(0, row).isEmpty());
    EXPECT_EQ(rig.grid().RowCount(), rows);
    for (int r = 1; r < rows; ++r)
        EXPECT_NE(rig.grid().RowSubject(r), nullptr) << r;
    ASSERT_EQ(rig.editor().CurrentSubject(), record);
    EXPECT_EQ(Control<QLineEdit>(rig, "edS_NAME")->text(), QStringLiteral("人工智慧導論（改）"));

    const QStringList dates = window.split('|');
    ASSERT_TRUE(rig.engine
                    ->execute("insert GADEP..RMR_YEARSEME(YEAR, SEME, SDATE, EDATE) values(115, 2, '" +
                              dates.value(0) + "', '" + dates.value(1) + "')")
                    .ok());
    EXPECT_TRUE(Writes(Save(rig)));
    EXPECT_EQ(One(rig, "select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" +
                           QString::number(record->FRsubjSerno)),
              QStringLiteral("人工智慧導論（改）"));
}

// The line under the grid says what a save came to, also when it stopped after a question without
// another box, and counts the offerings the grid holds after a save added one.
TEST_F(SaveTest, StatusLineSaysWhatTheSaveCameTo) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    auto* status = Find<QLabel>(*rig.main, "lbLoadStatus");
    const int offerings = rig.grid().RowCount() - 1;
    ASSERT_TRUE(status->text().contains(QStringLiteral("共 %1 筆開課資料").arg(offerings)));

    rig.editor().bbADDNEWClick();
    FillBlank(rig, QStringLiteral("CS__9001A"));
    Save(rig, {"NO"}); // not stored after all
    EXPECT_TRUE(status->text().contains(QStringLiteral("共 %1 筆開課資料").arg(offerings)));
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("開課資料未儲存"))) << status->text().toStdString();

    Save(rig);
    EXPECT_TRUE(status->text().contains(QStringLiteral("共 %1 筆開課資料").arg(offerings + 1)))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("開課資料已儲存")));

    // A refusal raised as an error says so too.
    Control<QLineEdit>(rig, "edCREDIT")->setText("x");
    EXPECT_THROW(rig.editor().btSaveEditClick(), TAppError);
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("開課資料未儲存")));

    // Opening another offering drops what the last save came to; the count stays.
    ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("共 %1 筆開課資料").arg(offerings + 1)))
        << status->text().toStdString();

    // The status button with no status chosen writes nothing and says why.
    Control<QComboBox>(rig, "cbSTATUS")->setCurrentIndex(-1);
    rig.recorder->clear();
    rig.editor().bbCancelClick();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("未選擇開課狀態，狀態未儲存")));
}

// The boxes take no more than their columns hold, and a box that cannot be typed in looks so.
TEST_F(SaveTest, BoxesFitTheirColumnsAndReadOnlyOnesLookIt) {
    struct Case {
        const char* account;
        bool nameEditable;
    };
    for (const Case& c : {Case{"office", true}, Case{"CS__", false}}) {
        SCOPED_TRACE(c.account);
        EditorRig rig(QString::fromUtf8(c.account));
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
        const QPalette standard = QGuiApplication::palette();
        for (const char* name : {"edS_NAME", "edCREDIT", "edSUBJ_MUST"}) {
            const QLineEdit* edit = Control<QLineEdit>(rig, name);
            EXPECT_EQ(edit->isReadOnly(), !c.nameEditable) << name;
            EXPECT_EQ(edit->palette().color(QPalette::Base),
                      standard.color(c.nameEditable ? QPalette::Base : QPalette::Window))
                << name;
        }
        QLineEdit* name = Control<QLineEdit>(rig, "edE_NAME");
        name->setText(QString(300, 'x'));
        EXPECT_EQ(name->text().size(), 150);
        EXPECT_EQ(Control<QLineEdit>(rig, "edS_NAME")->maxLength(), 50);
        EXPECT_EQ(Control<QLineEdit>(rig, "edNOTE")->maxLength(), 100);
    }
}

} // namespace
} // namespace dudodu
