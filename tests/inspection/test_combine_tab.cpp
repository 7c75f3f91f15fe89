// The tab "合班查詢及指定" on the demo copy, as the curriculum office uses it: the group list and its
// statements, the year change emptying both tables, picking with its refusals, combining and
// separating through the buttons (the questions, the rows written, the statements pinned), the clash
// query read in a few round trips, combining a clash with one click, and the clash list's file.
#include "InspectionRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "model/Combining.h"
#include "model/Serials.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::InspectionRig;

// Counts the 115-2 groups that have more than one offering, which are the groups the group list
// must show, one row each.
const QString kGroupCount = QStringLiteral(
    "select count(*) from (select SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 "
    "group by SUBJECT_GROUP having count(*)>1) g");

// The fixture holds a rig and the scripted dialogs, plus helpers that pick offerings and read the
// picked list, groups and rentals straight from the database.
class CombineTabTest : public ::testing::Test {
  protected:
    // Returns the serials stored as UserRole data on the picked list's items, in list order.
    QStringList picked() const {
        QStringList serials;
        const auto* list = rig.find<QListWidget>("lbCOMB_SUBJECTS");
        for (int i = 0; i < list->count(); ++i)
            serials << list->item(i)->data(Qt::UserRole).toString();
        return serials;
    }
    // Selects the serial in cbSUBJECTS and presses bbADD. A refusal shows up as a dialog, not as a
    // return value.
    void pick(const QString& serial) {
        rig.choose("cbSUBJECTS", serial);
        rig.find<QPushButton>("bbADD")->click();
    }
    // Uses rig.count for its single scalar: the query returns the offering's SUBJECT_GROUP, and
    // the tests compare it with serials.
    qint64 groupOf(const QString& serial) const {
        return rig.count(
            QStringLiteral("select SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") + serial);
    }
    // Single offerings of 115-2 with rentals, lowest serial first.
    QStringList singlesWithRentals(const char* department) const {
        // Keeps the offerings of 115-2 in the department with status 2 that head their own group
        // (SUBJECT_GROUP = RSUBJ_SERNO), have no other member, and have at least one rental row
        // for that group.
        QStringList out;
        for (const QVariantList& row :
             rig.rows(QStringLiteral(
                          "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT s where YEAR=115 and "
                          "SEMESTER=2 and status=2 and DEPARTMENT='%1' and SUBJECT_GROUP=RSUBJ_SERNO "
                          "and not exists (select 1 from VELM_DBASE..SEMESUBJECT o where "
                          "o.SUBJECT_GROUP=s.RSUBJ_SERNO and o.RSUBJ_SERNO<>s.RSUBJ_SERNO) and exists "
                          "(select 1 from GADEP..RMR_Rent_master m where m.SUBJECT_GROUP=s.RSUBJ_SERNO) "
                          "order by RSUBJ_SERNO")
                          .arg(QLatin1String(department))))
            out << row.value(0).toString();
        return out;
    }
    // Number of rental rows whose SUBJECT_GROUP is the given one.
    qint64 rentals(const QString& group) const {
        return rig.count(QStringLiteral("select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=") +
                         group);
    }

    // Declared before rig: members are built in declaration order and destroyed in reverse, so the
    // scripted dialogs exist while the rig is built and outlive it.
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
};

// Presses the group query and checks the group grid against kGroupCount, its titles, the subject
// combo and the pinned statements. It then runs the clash query and checks that changing the year
// empties both grids.
TEST_F(CombineTabTest, GroupListAndSubjectsOfTheSemesterAndAYearChangeEmptiesBothTables) {
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("bbCBQUERY")->click();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->last().message.text.toStdString();
    const TDataGrid* groups = rig.grid("dbadvsgCBSUBJECT");
    EXPECT_GT(rig.count(kGroupCount), 0);
    EXPECT_EQ(groups->RecordCount(), rig.count(kGroupCount));
    EXPECT_EQ(groups->VisibleTitles(),
              (QStringList{"科目代碼", "科目名稱", "教師", "教室", "上課時間", "合班狀態"}));
    // The combo count uses no status filter, so cancelled offerings are listed too; they are
    // refused only when added.
    EXPECT_EQ(rig.find<QComboBox>("cbSUBJECTS")->count(),
              rig.count("select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2"));
    test::ExpectSent(rig.sent(), QStringLiteral("combined_groups"));

    // Fills the clash grid first, so the emptying checked below is observable.
    rig.find<QPushButton>("BitBtn1")->click();
    ASSERT_GT(rig.grid("dbClassCollision")->RecordCount(), 0);
    // Only the year's text changes; no button is pressed.
    rig.find<QLineEdit>("edCBYEAR")->setText(QStringLiteral("114"));
    EXPECT_EQ(groups->RecordCount(), 0);
    EXPECT_EQ(rig.grid("dbClassCollision")->RecordCount(), 0);
}

TEST_F(CombineTabTest, PickingRefusesCancelledAndRepeatedOfferingsAndAGroupLoadsItsMembers) {
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("bbCBQUERY")->click();
    const QString cancelled =
        rig.rows(
               "select min(RSUBJ_SERNO) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and status=1")
            .value(0)
            .value(0)
            .toString();
    const QStringList singles = singlesWithRentals("EDU_");
    ASSERT_GE(singles.size(), 2);
    // Each step gives a serial, the refusal it must cause (empty when the pick is accepted), and
    // the whole picked list expected afterwards. The steps run in order: a cancelled offering is
    // refused, the first single is added, adding it again is refused, and the second single is
    // appended.
    const struct {
        QString serial;
        QString message; // empty: picked
        QStringList list;
    } cases[] = {{cancelled, QStringLiteral("此科目已經停開，不必合班。"), {}},
                 {singles.at(0), {}, {singles.at(0)}},
                 {singles.at(0), QStringLiteral("此科目已經選入，不必再重複選。"), {singles.at(0)}},
                 {singles.at(1), {}, {singles.at(0), singles.at(1)}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial.toStdString());
        // Cleared per step so that each step's dialog count is its own.
        dialogs->clear();
        pick(c.serial);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->shown().isEmpty());
        } else {
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->last().message.text, c.message);
            EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("訊息"));
        }
        EXPECT_EQ(picked(), c.list);
    }
    // bbClear empties the picked list.
    rig.find<QPushButton>("bbClear")->click();
    EXPECT_TRUE(picked().isEmpty());

    // A group's double-click puts every offering of the group in the list.
    TDataGrid* groups = rig.grid("dbadvsgCBSUBJECT");
    ASSERT_GT(groups->RecordCount(), 0);
    // Selects the first group; the double-click loads the current group's members.
    InspectionRig::selectRecord(groups, 0);
    rig.form->dbadvsgCBSUBJECTDblClick();
    const QString group = groups->Text(0, "SUBJECT_GROUP");
    QStringList members;
    for (const QVariantList& row : rig.rows(
             QStringLiteral("select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=") + group))
        members << row.value(0).toString();
    QStringList loaded = picked();
    // Both lists are sorted, because the order of the loaded members is not checked.
    loaded.sort();
    members.sort();
    // A listed group has at least two members, as kGroupCount's having clause requires.
    EXPECT_GE(members.size(), 2);
    EXPECT_EQ(loaded, members);

    // The first picked is already combined: refused, nothing written.
    rig.window.recorder->clear();
    dialogs->clear();
    // Appends the single to the list already holding the loaded group.
    pick(singles.at(0));
    // The answer is scripted as YES, so the refusal must come even if a question is asked and
    // accepted.
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.find<QPushButton>("bbCombine")->click();
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("選入科目已經操作過合班，不可重覆操作。"));
    // The single still heads its own group, so nothing was combined.
    EXPECT_EQ(groupOf(singles.at(0)), singles.at(0).toLongLong());
}

// Combines two singles with rentals, checks the question, the rows and the pinned statements, then
// separates them again, and finally presses separate once more with nothing picked.
TEST_F(CombineTabTest, CombineAndSeparateThroughTheButtons) {
    ASSERT_INSPECTION_RIG(rig);
    int next = 0;
    // Replaces the random digits with a counter padded to five places ("00001", "00002", …), so
    // statements that contain them can match the pinned files.
    TScopedRandomDigits digits([&next] { return QStringLiteral("%1").arg(++next, 5, 10, QLatin1Char('0')); });
    rig.find<QPushButton>("bbCBQUERY")->click();
    const QStringList singles = singlesWithRentals("EDU_");
    ASSERT_GE(singles.size(), 2);
    const QString head = singles.at(0), member = singles.at(1);
    // The head's rental count before combining; after separating, both offerings must have this
    // many.
    const qint64 headRentals = rentals(head);
    pick(head);
    pick(member);
    rig.window.recorder->clear();

    // Answering NO to the question must send nothing.
    dialogs->setNextAnswer(QStringLiteral("NO"));
    rig.find<QPushButton>("bbCombine")->click();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(dialogs->last().message.text,
              QStringLiteral("合班前請確認教師、教室及上課時間是否符合合班條件，確定要執行合班？"));

    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.find<QPushButton>("bbCombine")->click();
    // Exactly one dialog, the question, so no error followed the combine.
    ASSERT_EQ(dialogs->shown().size(), 1) << dialogs->last().message.text.toStdString();
    // The member joins the head's group and loses its own rentals.
    EXPECT_EQ(groupOf(member), head.toLongLong());
    EXPECT_EQ(rentals(member), 0);
    TDataGrid* groups = rig.grid("dbadvsgCBSUBJECT");
    // The group grid's current row is the new group, which the double-click below loads.
    EXPECT_EQ(groups->Text(groups->CurrentRecord(), "SUBJECT_GROUP"), head);
    test::ExpectSent(rig.sent(), QStringLiteral("combine_two"));

    // Loading the new group and separating it: the member gets copies of the head's rentals.
    rig.form->dbadvsgCBSUBJECTDblClick();
    ASSERT_EQ(picked().size(), 2);
    rig.window.recorder->clear();
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    // The button's object name is spelled as the form declares it.
    rig.find<QPushButton>("bbSeperate")->click();
    ASSERT_EQ(dialogs->shown().size(), 1) << dialogs->last().message.text.toStdString();
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("確定要執行拆班？"));
    EXPECT_EQ(groupOf(member), member.toLongLong());
    EXPECT_EQ(groupOf(head), head.toLongLong());
    // Separating gives the member copies of the head's rentals while the head keeps its own.
    EXPECT_EQ(rentals(member), headRentals);
    EXPECT_EQ(rentals(head), headRentals);
    EXPECT_TRUE(picked().isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("separate_two"));

    // With the list now empty, separate is refused with the count-zero note.
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.find<QPushButton>("bbSeperate")->click();
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("拆班的科目的數量為0，不用拆班。"));
}

// Runs the clash query in at most two exchanges and checks that each row joins equal numbers of
// values in every column. It then combines the first clash whose offerings are each lone groups.
TEST_F(CombineTabTest, ClashesOfTheSemesterInAFewRoundTripsCombinedWithOneClick) {
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("bbCBQUERY")->click();
    rig.window.recorder->clear();
    rig.find<QPushButton>("BitBtn1")->click();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->last().message.text.toStdString();
    // At most two round trips to the server for the whole clash query.
    EXPECT_LE(rig.window.recorder->exchanges(), 2);
    // The first two sent statements are compared with the pinned clash_query file.
    test::ExpectSent(rig.sent().mid(0, 2), QStringLiteral("clash_query"));
    TDataGrid* grid = rig.grid("dbClassCollision");
    ASSERT_GT(grid->RecordCount(), 1);
    EXPECT_EQ(grid->VisibleTitles(),
              (QStringList{"科目代碼", "科目名稱", "教師", "上課時間", "教室", "備註", "授課語言"}));
    // Index of the first clash whose offerings each form a group of one; -1 until one is found.
    int single = -1; // a clash of offerings that are each their own group
    QSet<QString> roomAndTime;
    for (int r = 0; r < grid->RecordCount(); ++r) {
        // Each cell joins one value per clashing offering with kClashJoin, so splitting gives one
        // entry per offering.
        const QStringList serials = SplitToList(grid->Text(r, "rsubj_serno"), kClashJoin);
        EXPECT_GE(serials.size(), 2);
        for (const QString field : {"subject_id", "s_name", "teachers", "classtime", "classroom", "seme_eng"})
            EXPECT_EQ(SplitToList(grid->Text(r, field.toLatin1().constData()), kClashJoin).size(),
                      serials.size());
        // A room and time pair appears on one row only.
        EXPECT_FALSE(roomAndTime.contains(grid->Text(r, "classroom") + u'|' + grid->Text(r, "classtime")));
        roomAndTime.insert(grid->Text(r, "classroom") + u'|' + grid->Text(r, "classtime"));
        // Starts as true only when no serial repeats within the clash.
        bool singles = QSet<QString>(serials.begin(), serials.end()).size() == serials.size();
        for (const QString& s : serials) {
            // No cancelled offering (status 1) appears in a clash.
            EXPECT_NE(
                rig.count(QStringLiteral("select status from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") +
                          s),
                1);
            // An offering counts as single when its group is its own serial and the group has
            // exactly one offering.
            singles = singles && groupOf(s) == s.toLongLong() &&
                      rig.count(QStringLiteral(
                                    "select count(*) from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=") +
                                s) == 1;
        }
        if (singles && single < 0) single = r;
    }
    ASSERT_GE(single, 0) << "the demo must have a clash of single offerings";

    const QStringList serials = SplitToList(grid->Text(single, "rsubj_serno"), kClashJoin);
    const QStringList codes = SplitToList(grid->Text(single, "subject_id"), kClashJoin);
    const int before = grid->RecordCount();
    InspectionRig::selectRecord(grid, single);
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.find<QPushButton>("bbDoCombine")->click();
    ASSERT_GE(dialogs->shown().size(), 1);
    // The question lists the codes between CRLFs; for codes A and B it reads
    // "確定要執行\r\nA\r\nB\r\n合班？".
    EXPECT_EQ(dialogs->shown().first().message.text, QStringLiteral("確定要執行\r\n") +
                                                         codes.join(QStringLiteral("\r\n")) +
                                                         QStringLiteral("\r\n合班？"));
    EXPECT_EQ(dialogs->shown().size(), 1) << dialogs->last().message.text.toStdString();
    // Every offering of the clash joins the group of the first serial.
    for (const QString& s : serials)
        EXPECT_EQ(groupOf(s), serials.first().toLongLong());
    // The combined clash leaves the grid, which becomes one row shorter.
    EXPECT_EQ(grid->RecordCount(), before - 1);
    EXPECT_EQ(InspectionRig::findRecord(grid, "rsubj_serno", serials.join(kClashJoin)), -1);
}

// A read failing halfway: its error is shown, and the clashes found before it stay in the grid.
TEST_F(CombineTabTest, AClashReadFailingKeepsTheRowsFoundBeforeIt) {
    // Runs the clash query once to record its statements and its full list, then fails a statement
    // from the middle and runs it again.
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("BitBtn1")->click();
    const TDataGrid* grid = rig.grid("dbClassCollision");
    const QStringList all = InspectionRig::column(grid, "rsubj_serno");
    const QStringList sent = rig.sent();
    // More than four statements are needed, so the failing one is neither the first nor the last.
    ASSERT_GT(sent.size(), 4);
    // With 10 statements this fails the batch containing the statement at index 5.
    rig.window.recorder->failBatchesContaining(sent.at(sent.size() / 2), QStringLiteral("連線中斷"));
    rig.find<QPushButton>("BitBtn1")->click();
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_TRUE(dialogs->last().message.text.contains(QStringLiteral("連線中斷")));
    const QStringList kept = InspectionRig::column(grid, "rsubj_serno");
    EXPECT_LT(kept.size(), all.size());
    // The kept rows must be a prefix of the full run, in the same order.
    EXPECT_EQ(kept, all.mid(0, kept.size()));
}

// Saves the clash list to a temporary file and checks its header, line endings and markup. It then
// sets up a semester with one clash and checks that nothing is offered for saving.
TEST_F(CombineTabTest, ClashListFileAndNoFileForASingleClash) {
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("BitBtn1")->click();
    const int rows = rig.grid("dbClassCollision")->RecordCount();
    ASSERT_GT(rows, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clashes.xls"));
    // The next save dialog returns this path.
    dialogs->setNextFileName(path);
    rig.find<QPushButton>("bbToExcel2")->click();
    ASSERT_EQ(dialogs->saveRequests().size(), 1);
    // The name the save dialog proposes is abx.xls.
    EXPECT_EQ(dialogs->saveRequests().first().fileName, QStringLiteral("abx.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The titles of every field, the hidden serial's included, in Big5.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex(
        "aceca5d8a874b2ceb8b909aceca5d8a54ebd5809aceca5d8a657bad909b1d0ae7609a457bdd2aec9b6a109b1d0abc709b3c6b5f909b1"
        "c2bdd2bb79a8a5090d")));
    EXPECT_TRUE(bytes.endsWith("\t\r\r\n"));
    // For example, 3 rows give 5 carriage returns. Together with the single '\n', this means the
    // file's only line feed is its last byte.
    EXPECT_EQ(bytes.count('\r'), rows + 2);
    EXPECT_EQ(bytes.count('\n'), 1);
    // Joined values are written without HTML line breaks.
    EXPECT_FALSE(bytes.contains("<BR>"));

    // A semester with a single clash: the grid has one row besides its header, nothing is saved.
    ASSERT_TRUE(
        rig.window.engine
            ->execute(QStringLiteral(
                "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, S_NAME, DEPARTMENT, "
                "YEAR, SEMESTER, status) values(1301000001, 1301000001, 'X1', 'X1', 'EDU_', 130, 1, 2)\n"
                "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, S_NAME, DEPARTMENT, "
                "YEAR, SEMESTER, status) values(1301000002, 1301000002, 'X2', 'X2', 'EDU_', 130, 1, 2)\n"
                "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, classno, "
                "location) values(1301000001, 501, 'R', 1, 1, 1)\n"
                "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, classno, "
                "location) values(1301000002, 501, 'R', 1, 1, 1)"))
            .ok());
    // Changes to the semester holding only the two inserted offerings, which share room 501 at
    // weekday 1, class 1.
    rig.find<QLineEdit>("edCBYEAR")->setText(QStringLiteral("130"));
    rig.find<QLineEdit>("edCBSEME")->setText(QStringLiteral("1"));
    rig.find<QPushButton>("BitBtn1")->click();
    // The two offerings make exactly one clash row.
    ASSERT_EQ(rig.grid("dbClassCollision")->RecordCount(), 1);
    dialogs->clear();
    rig.find<QPushButton>("bbToExcel2")->click();
    // With a single clash row, no save dialog is opened.
    EXPECT_TRUE(dialogs->saveRequests().isEmpty());
}

} // namespace
} // namespace dudodu
