// The classroom picker, whose choice the editor's working lists take when it closes: what each
// showing selects, how ticking builds a list, typed rooms, campus changes, clearing, switching lists,
// closing, the keyboard, and the tint of slots another offering holds. The SQL each case sends is
// pinned in sent_sql/.
#include "PickerRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::PickerRig;

// Rooms of the demo: 綜101 (id 101) in 綜合教學館 on the first campus, and one of 第二教學大樓.
constexpr int kRoom101 = 101;

// Every test builds its own PickerRig. The helpers reach the picker's widgets by their object
// names, so each check reads the same controls a user would see.
class ClassRoomPickerTest : public ::testing::Test {
  protected:
    // The scripted dialogs live as long as the test. Any message box the picker raises is recorded
    // rather than waiting for a click.
    TScopedScriptedDialogs dialogs;

    // Overwrites a room list in place: room id, name, campus number, then its slot strings. The
    // clear() before append() is needed; without it the old slots would stay in front of the new
    // ones.
    static void SetRoom(TCLASSROOMList& list, int id, const QString& name, int location,
                        const QStringList& items) {
        list.FRoomIdNo = id;
        list.FRoomName = name;
        list.FLocation = location;
        list.clear();
        list.append(items);
    }
    // The editor's working list n (1 to 3) holds this room, as an earlier choice left it.
    static void SetRoom(const PickerRig& rig, int n, int id, const QString& name, int location,
                        const QStringList& items) {
        // Reads all three of the editor's lists, changes one and writes all three back, so the
        // other two pass through unchanged. n counts from 1; only 1 to 3 index the array.
        RoomChoice rooms = rig.editor().roomChoice();
        SetRoom(rooms.lists[n - 1], id, name, location, items);
        rig.editor().applyRoomChoice(rooms);
    }
    // The picker's list n as chosen so far.
    static const TCLASSROOMList& Chosen(const PickerRig& rig, int n) {
        // This is the picker's pending choice. The editor's own lists change only when the picker
        // closes, so the two can differ mid-test.
        return rig.rooms->choice().lists[n - 1];
    }
    static QTableWidget* Grid(const PickerRig& rig) {
        // The grid has one row per period and one column per weekday; item(r, c) is period r+1 of
        // weekday c+1.
        return Find<QTableWidget>(*rig.rooms, "advsgCLASSTIME");
    }
    static QComboBox* Combo(const PickerRig& rig, const char* name) {
        return Find<QComboBox>(*rig.rooms, name);
    }
    // Every entry of the combo in display order, so building lists can be compared exactly, order
    // included.
    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // The ticked boxes as weekday=period, weekday by weekday.
    static QStringList Ticked(const PickerRig& rig) {
        // The outer loop walks weekdays, so the result is grouped by weekday like the picker's
        // lists. Example: ticks at row 6 col 2 and row 2 col 0 come out as "1=3" then "3=7".
        QStringList ticked;
        for (int c = 0; c < TfrmCLASSROOM::kWeekdays; ++c)
            for (int r = 0; r < TfrmCLASSROOM::kPeriods; ++r)
                if (Grid(rig)->item(r, c)->checkState() == Qt::Checked)
                    ticked << QStringLiteral("%1=%2").arg(c + 1).arg(r + 1);
        return ticked;
    }
    static void Tick(const PickerRig& rig, int weekday, int period) {
        // Turns the 1-based weekday and period into a 0-based column and row. The tests then read
        // Chosen() at once, so changing the check state alone has to update the picker's list.
        Grid(rig)->item(period - 1, weekday - 1)->setCheckState(Qt::Checked);
    }
};

// A new offering opens on list 1 of the first campus, with buildings listed but none chosen and no
// slot ticked.
TEST_F(ClassRoomPickerTest, NewOfferingOpensOnTheFirstCampusWithNothingChosen) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().bbCLASSROOM1Click();
    ASSERT_TRUE(rig.rooms->isVisible());
    EXPECT_FALSE(rig.editPanelVisible());
    // Every one of the subject's three room lists is flagged modified as soon as the picker opens,
    // before anything is ticked.
    for (const TCLASSROOMList* list :
         {rig.subject->FClassRoom1, rig.subject->FClassRoom2, rig.subject->FClassRoom3})
        EXPECT_TRUE(list->FModified);
    EXPECT_TRUE(Find<QRadioButton>(*rig.rooms, "rbCM1")->isChecked());
    EXPECT_EQ(Combo(rig, "cbLOCATION")->currentText(), QStringLiteral("甲地校區"));
    EXPECT_EQ(
        Items(Combo(rig, "cbBUILDING")),
        QStringList({QStringLiteral("教育館"), QStringLiteral("綜合教學館"), QStringLiteral("體育館")}));
    // An index of -1 means the buildings are listed but none is selected; the room combo below is
    // likewise empty of a choice.
    EXPECT_EQ(Combo(rig, "cbBUILDING")->currentIndex(), -1);
    EXPECT_EQ(Combo(rig, "cbCLASSROOM")->currentIndex(), -1);
    EXPECT_TRUE(Ticked(rig).isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("classroom_new_offering"));

    // Return closes the picker and hands the choice back. With nothing chosen, list 1 gives the
    // editor no lines at all, not even a room line.
    rig.rooms->bbRETURNClick();
    EXPECT_FALSE(rig.rooms->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_TRUE(rig.listLines("lbCLASSTIME1").isEmpty());
}

TEST_F(ClassRoomPickerTest, StoredRoomIsSelectedWithItsSlotsOnTheFirstOpening) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    // The slots are given out of order and with the special item "-1=-1". Only the two real slots
    // are ticked, and they come out in weekday order.
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"3=7", "1=3", "-1=-1"});
    rig.editor().bbCLASSROOM1Click();
    EXPECT_EQ(Combo(rig, "cbLOCATION")->currentText(), QStringLiteral("甲地校區"));
    EXPECT_EQ(Combo(rig, "cbBUILDING")->currentText(), QStringLiteral("綜合教學館"));
    EXPECT_EQ(Combo(rig, "cbCLASSROOM")->currentText(), QStringLiteral("綜101"));
    EXPECT_EQ(Ticked(rig), QStringList({"1=3", "3=7"}));
    test::ExpectSent(rig.sent(), QStringLiteral("classroom_stored_room"));
}

TEST_F(ClassRoomPickerTest, TickingKeepsWeekdayOrderAndDropsSpecialItems) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    // "-3=-1" is a special item with no cell in the grid. It stays in the editor until the picker
    // closes. The list the picker builds from ticks leaves it out.
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"-3=-1"});
    rig.editor().bbCLASSROOM1Click();
    Tick(rig, 3, 7);
    Tick(rig, 3, 8);
    Tick(rig, 1, 3);
    // The ticks came in as 3=7, 3=8, 1=3 but the list is sorted by weekday then period, not by the
    // order of ticking.
    EXPECT_EQ(QStringList(Chosen(rig, 1)), QStringList({"1=3", "3=7", "3=8"}));
    EXPECT_EQ(Chosen(rig, 1).FRoomIdNo, kRoom101);
    // The editor takes the choice only when the picker closes.
    EXPECT_EQ(QStringList(rig.editor().timeList(1)), QStringList({"-3=-1"}));

    // The keyboard: arrows move, space toggles, Enter returns with the result shown.
    QTableWidget* grid = Grid(rig);
    // Row 0, column 1. Down moves to row 1, so Space toggles "2=2", which sorts in between "1=3"
    // and "3=7".
    grid->setCurrentCell(0, 1); // Tuesday period 1
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(QStringList(Chosen(rig, 1)), QStringList({"1=3", "2=2", "3=7", "3=8"}));
    // A second Space on the same cell unticks it and restores the earlier list.
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(QStringList(Chosen(rig, 1)), QStringList({"1=3", "3=7", "3=8"}));
    // Return in the grid closes like bbRETURN. The editor's list is then replaced by the picker's,
    // so "-3=-1" is gone.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(rig.rooms->isVisible());
    EXPECT_EQ(QStringList(rig.editor().timeList(1)), QStringList({"1=3", "3=7", "3=8"}));
    // The editor's box shows the room line first, then one line per slot in list order.
    EXPECT_EQ(rig.listLines("lbCLASSTIME1"),
              QStringList({"教室:綜101", "星期1第3節", "星期3第7節", "星期3第8節"}));
}

// Escape undoes the pending changes of every list touched, here list 1 and list 2.
TEST_F(ClassRoomPickerTest, EscapePutsTheListsBackAsTheyWere) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3"});
    rig.editor().bbCLASSROOM1Click();
    Tick(rig, 5, 9);
    // Switching to list 2 keeps list 1's extra tick pending in the picker; Escape must still throw
    // it away.
    Find<QRadioButton>(*rig.rooms, "rbCM2")->click();
    Tick(rig, 2, 2);
    QTest::keyClick(Grid(rig), Qt::Key_Escape);
    EXPECT_FALSE(rig.rooms->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_EQ(QStringList(rig.editor().timeList(1)), QStringList({"1=3"}));
    EXPECT_TRUE(rig.editor().timeList(2).isEmpty());
    EXPECT_EQ(rig.listLines("lbCLASSTIME1"), QStringList({"教室:綜101", "星期1第3節"}));
}

TEST_F(ClassRoomPickerTest, BuildingOtherTakesATypedRoomName) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().bbCLASSROOM1Click();
    // The recorder is cleared so the pinned SQL covers only the campus and building changes, not
    // the opening reads.
    rig.window.recorder->clear();
    QComboBox* campus = Combo(rig, "cbLOCATION");
    campus->setCurrentIndex(campus->findText(QStringLiteral("其他")));
    // The change handler is called by hand after each index change, as throughout this file.
    rig.rooms->cbLOCATIONChange();
    QComboBox* building = Combo(rig, "cbBUILDING");
    // The campus "其他" offers one building, also "其他", whose room combo is editable and starts
    // empty.
    ASSERT_EQ(Items(building), QStringList({QStringLiteral("其他")}));
    building->setCurrentIndex(0);
    rig.rooms->cbBUILDINGChange();
    QComboBox* room = Combo(rig, "cbCLASSROOM");
    ASSERT_TRUE(room->isEditable());
    EXPECT_EQ(room->count(), 0);
    // A typed room has no id, so ticking records id -1 with the typed name and campus number 3.
    test::Type(room->lineEdit(), QStringLiteral("O'Neil 實驗室"));
    Tick(rig, 4, 2);
    EXPECT_EQ(Chosen(rig, 1).FRoomIdNo, -1);
    EXPECT_EQ(Chosen(rig, 1).FRoomName, QStringLiteral("O'Neil 實驗室"));
    EXPECT_EQ(Chosen(rig, 1).FLocation, 3);
    test::ExpectSent(rig.sent(), QStringLiteral("classroom_other_typed"));

    // Shown again, the typed name comes back under building "其他".
    rig.rooms->bbRETURNClick();
    // Reopening rebuilds campus, building and typed text from the stored list alone, since no room
    // id can be matched.
    rig.editor().bbCLASSROOM1Click();
    EXPECT_EQ(campus->currentText(), QStringLiteral("其他"));
    EXPECT_EQ(building->currentText(), QStringLiteral("其他"));
    EXPECT_EQ(room->currentText(), QStringLiteral("O'Neil 實驗室"));
    EXPECT_EQ(Ticked(rig), QStringList({"4=2"}));
}

// A campus change replaces the buildings and drops the room selection, but the list keeps its room
// id, name and slots.
TEST_F(ClassRoomPickerTest, CampusChangeResetsTheRoomChoiceButNotTheList) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3"});
    rig.editor().bbCLASSROOM1Click();
    QComboBox* campus = Combo(rig, "cbLOCATION");
    // Index 1 is the second campus, whose buildings are listed next.
    campus->setCurrentIndex(1);
    rig.rooms->cbLOCATIONChange();
    EXPECT_EQ(Items(Combo(rig, "cbBUILDING")),
              QStringList(
                  {QStringLiteral("第二教學大樓"), QStringLiteral("運動中心"), QStringLiteral("電資大樓")}));
    EXPECT_EQ(Combo(rig, "cbCLASSROOM")->currentIndex(), -1);
    EXPECT_EQ(Chosen(rig, 1).FRoomIdNo, kRoom101);
    EXPECT_EQ(Chosen(rig, 1).FRoomName, QStringLiteral("綜101"));
    // Only the campus number follows the change, from 1 to 2. The list now pairs campus 2 with a
    // first-campus room until a new room is chosen.
    EXPECT_EQ(Chosen(rig, 1).FLocation, 2);

    // Choosing a room of the new campus takes its id and name.
    QComboBox* building = Combo(rig, "cbBUILDING");
    building->setCurrentIndex(0);
    rig.rooms->cbBUILDINGChange();
    QComboBox* room = Combo(rig, "cbCLASSROOM");
    ASSERT_GT(room->count(), 0);
    room->setCurrentIndex(0);
    rig.rooms->cbCLASSROOMChange();
    EXPECT_EQ(Chosen(rig, 1).FRoomName, room->itemText(0));
    // The list's room id, as text, must equal the code kept with combo entry 0.
    EXPECT_EQ(QString::number(Chosen(rig, 1).FRoomIdNo), ComboItemCode(room, 0));
}

// Clear resets room id to -1, empties the name and the slots, but leaves the campus at 1.
TEST_F(ClassRoomPickerTest, ClearEmptiesTheListButKeepsItsCampus) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3", "2=4"});
    rig.editor().bbCLASSROOM1Click();
    rig.rooms->bbCLEARClick();
    const TCLASSROOMList& list = Chosen(rig, 1);
    EXPECT_EQ(list.FRoomIdNo, -1);
    EXPECT_TRUE(list.FRoomName.isEmpty());
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.FLocation, 1);
    EXPECT_EQ(Combo(rig, "cbCLASSROOM")->currentIndex(), -1);
    EXPECT_TRUE(Ticked(rig).isEmpty());
    rig.rooms->bbRETURNClick();
    // A cleared list gives the editor no lines, not even a room line.
    EXPECT_TRUE(rig.listLines("lbCLASSTIME1").isEmpty());
}

// Each radio button rbCMn shows list n. Switching must restore that list's campus, building, room
// and ticks.
TEST_F(ClassRoomPickerTest, SwitchingListsShowsEachListsOwnRoomAndSlots) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3"});
    rig.editor().bbCLASSROOM1Click();
    // List 2 gets a room of the second campus and a slot.
    Find<QRadioButton>(*rig.rooms, "rbCM2")->click();
    // List 2 starts empty, so no tick from list 1 carries over.
    EXPECT_TRUE(Ticked(rig).isEmpty());
    QComboBox* campus = Combo(rig, "cbLOCATION");
    campus->setCurrentIndex(1);
    rig.rooms->cbLOCATIONChange();
    QComboBox* building = Combo(rig, "cbBUILDING");
    building->setCurrentIndex(building->findText(QStringLiteral("電資大樓")));
    rig.rooms->cbBUILDINGChange();
    QComboBox* room = Combo(rig, "cbCLASSROOM");
    // Entry 1 is the building's second room. Its name is taken from the combo rather than written
    // into the test.
    room->setCurrentIndex(1);
    rig.rooms->cbCLASSROOMChange();
    const QString secondRoom = room->currentText();
    Tick(rig, 5, 6);

    Find<QRadioButton>(*rig.rooms, "rbCM1")->click();
    EXPECT_EQ(campus->currentText(), QStringLiteral("甲地校區"));
    EXPECT_EQ(room->currentText(), QStringLiteral("綜101"));
    EXPECT_EQ(Ticked(rig), QStringList({"1=3"}));
    Find<QRadioButton>(*rig.rooms, "rbCM2")->click();
    // Switching back to list 2 restores the second campus as well as its building and room.
    EXPECT_EQ(campus->currentText(), QStringLiteral("乙地校區"));
    EXPECT_EQ(building->currentText(), QStringLiteral("電資大樓"));
    EXPECT_EQ(room->currentText(), secondRoom);
    EXPECT_EQ(Ticked(rig), QStringList({"5=6"}));

    rig.rooms->bbRETURNClick();
    EXPECT_EQ(rig.listLines("lbCLASSTIME1"), QStringList({"教室:綜101", "星期1第3節"}));
    // List 2's editor box uses the room name taken above; list 3, never touched, stays empty.
    EXPECT_EQ(rig.listLines("lbCLASSTIME2"), QStringList({"教室:" + secondRoom, "星期5第6節"}));
    EXPECT_TRUE(rig.listLines("lbCLASSTIME3").isEmpty());
}

// A stored offering's unused second or third list has no room of the room master: it offers the
// buildings of the campus shown, so that a room can be chosen without choosing the campus again.
TEST_F(ClassRoomPickerTest, AnUnusedListOffersTheBuildingsOfTheCampusShown) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3"});
    // Id 0, an empty name and campus 0 leave lists 2 and 3 without a room. Campus 0 is not one of
    // the listed campuses, yet the picker keeps the campus shown.
    for (int unused : {2, 3})
        SetRoom(rig, unused, 0, QString(), 0, {}); // as a stored offering's record leaves them
    rig.editor().bbCLASSROOM1Click();
    for (const char* list : {"rbCM2", "rbCM3"}) {
        // The loop checks two lists, so the trace tells which one failed.
        SCOPED_TRACE(list);
        Find<QRadioButton>(*rig.rooms, list)->click();
        EXPECT_EQ(Combo(rig, "cbLOCATION")->currentText(), QStringLiteral("甲地校區"));
        EXPECT_EQ(
            Items(Combo(rig, "cbBUILDING")),
            QStringList({QStringLiteral("教育館"), QStringLiteral("綜合教學館"), QStringLiteral("體育館")}));
        EXPECT_EQ(Combo(rig, "cbBUILDING")->currentIndex(), -1);
        EXPECT_TRUE(Ticked(rig).isEmpty());
    }
    // A building chosen there lists its rooms at once.
    QComboBox* building = Combo(rig, "cbBUILDING");
    building->setCurrentIndex(building->findText(QStringLiteral("綜合教學館")));
    rig.rooms->cbBUILDINGChange();
    // Choosing a building on such a list fills the room combo at once.
    EXPECT_GT(Combo(rig, "cbCLASSROOM")->count(), 0);
}

// Without a current subject the button does nothing: no picker, no SQL, the edit panel stays
// shown.
TEST_F(ClassRoomPickerTest, NothingHappensWithoutAnOpenOffering) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().SetCurrentSubject(nullptr);
    rig.editor().bbCLASSROOM1Click();
    EXPECT_FALSE(rig.rooms->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_TRUE(rig.sent().isEmpty());
}

// Room 101 holds CS__5008A on Monday period 3 and the edited offering itself on Tuesday period 4;
// the grid tints only the other offering's slot, read with one statement per room choice.
TEST_F(ClassRoomPickerTest, SlotsOfOtherOfferingsAreTinted) {
    // The fixture clears the taken slots of rooms 101 and 106. It then gives room 101 weekday 1
    // period 3 for the other group and weekday 2 period 4 for the edited group.
    const QString fixture =
        QStringLiteral(
            "delete VELM_DBASE..SEMECLASSROOM where room_id_no in (101, 106)\n"
            "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) "
            "values(%1,101,'綜101',1,3,1)\n"
            "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) "
            "values(%2,101,'綜101',2,4,1)\n")
            .arg(test::kOtherGroup)
            .arg(test::kEditedGroup);
    PickerRig rig(QStringLiteral("office"), fixture);
    ASSERT_PICKER_RIG(rig);
    SetRoom(rig, 1, kRoom101, QStringLiteral("綜101"), 1, {"1=3"});
    rig.editor().bbCLASSROOM1Click();
    // Counts the statements naming the taken-slot table, so each read of taken slots shows up as
    // one.
    const auto takenReads = [&rig] { return rig.sent().filter(QStringLiteral("SEMECLASSROOM")).size(); };
    // Opening with a stored room reads the taken slots exactly once.
    EXPECT_EQ(takenReads(), 1);

    QTableWidget* grid = Grid(rig);
    QStringList tinted;
    // Any cell with a background brush counts as tinted.
    for (int r = 0; r < TfrmCLASSROOM::kPeriods; ++r)
        for (int c = 0; c < TfrmCLASSROOM::kWeekdays; ++c)
            if (grid->item(r, c)->background().style() != Qt::NoBrush)
                tinted << QStringLiteral("%1=%2").arg(c + 1).arg(r + 1);
    // Only the other group's slot is tinted. The edited offering's own slot at 2=4 is not.
    EXPECT_EQ(tinted, QStringList({"1=3"}));
    // Cell (2, 0) is weekday 1 period 3. Its tooltip must name the holding offering's code, its
    // title and a teacher.
    const QString tip = grid->item(2, 0)->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("CS__5008A"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("信號與系統研討"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("謝淑淑"))) << tip.toStdString();
    // Cell (3, 1), the edited offering's own slot, gets no tooltip.
    EXPECT_TRUE(grid->item(3, 1)->toolTip().isEmpty());
    // The tint is a hint only: the ticked slot stays in the list.
    EXPECT_EQ(QStringList(Chosen(rig, 1)), QStringList({"1=3"}));

    // Another room of the building: one more read, and the free room shows no tint.
    QComboBox* room = Combo(rig, "cbCLASSROOM");
    // The fixture deleted every taken slot of room 106, so it has none.
    room->setCurrentIndex(room->findText(QStringLiteral("綜106")));
    rig.rooms->cbCLASSROOMChange();
    // One more read for the new room choice, and the tint of room 101 is cleared from the grid.
    EXPECT_EQ(takenReads(), 2);
    EXPECT_EQ(grid->item(2, 0)->background().style(), Qt::NoBrush);
    EXPECT_TRUE(grid->item(2, 0)->toolTip().isEmpty());
}

} // namespace
} // namespace dudodu
