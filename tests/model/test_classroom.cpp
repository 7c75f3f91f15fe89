/*
 * Tests TCLASSROOMList, a string list of "day=period" slot items with a room name, id, location
 * and an optional bound list box. FormatSlots and RefreshEditor render the same text, one joined
 * by a separator and the other as lines in the box. AssignFrom and ResetRoom change the room data
 * but leave the bound box and FModified alone. The same file tests the rental conflict helpers:
 * lines built by RentalConflictLine and matched exactly by IsRentalFree, and ReadDate, which
 * accepts two date forms.
 */
#include "ModelFixture.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

// Unless a test passes others, the room id is 345 and the location 1.
TCLASSROOMList makeList(const QString& room, const QStringList& items, int roomId = 345, int location = 1) {
    TCLASSROOMList list;
    list.FRoomName = room;
    list.FRoomIdNo = roomId;
    list.FLocation = location;
    list.append(items);
    return list;
}

TEST(ClassRoomListTest, NewListIsEmptyAndUnbound) {
    const TCLASSROOMList list;
    EXPECT_EQ(list.GetClassRoomEditor(), nullptr);
    EXPECT_FALSE(list.FModified);
    EXPECT_EQ(list.FLocation, 0);
    EXPECT_EQ(list.FRoomIdNo, 0);
    EXPECT_TRUE(list.FRoomName.isEmpty());
    EXPECT_EQ(list.SlotCount(), 0);
}

TEST(ClassRoomListTest, FormatSlotsRendersRoomAndSlots) {
    struct Case {
        QString room;
        QStringList items;
        QString text; // with "|" as separator
    };
    // Each positive "day=period" item prints its own part, with day 7 printed specially, as "7=2"
    // shows. Negative days are special schedules: one prints its phrase with no trailing
    // separator, and several run together with no separator at all.
    const Case cases[] = {
        {"A101", {"3=7", "3=8"}, "教室:A101|星期3第7節|星期3第8節|"},
        {"A101", {"1=1", "6=16", "7=2"}, "教室:A101|星期1第1節|星期6第16節|星期日第2節|"},
        {"其他", {"-3=-1"}, "教室:其他|與教師另行約定"},
        {"其他", {"-1=-1", "-2=-1", "-4=-1"}, "教室:其他|暑假上課寒假上課校際選課"},
        {"A101", {}, "教室:A101|"},
        {"", {"3=7"}, ""}, // no room name: nothing, whatever the slots
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeList(c.room, c.items).FormatSlots(QStringLiteral("|")), c.text) << c.room.toStdString();
}

TEST(ClassRoomListTest, EditorShowsOneLinePerSlotAndFollowsRefresh) {
    TCLASSROOMList list = makeList(QStringLiteral("A101"), {"3=7", "7=2"});
    test::TFakeListBox box;
    box.addItem(QStringLiteral("old"));
    // Binding the box fills it at once, replacing the "old" line that was already there.
    list.SetClassRoomEditor(&box);
    EXPECT_EQ(list.GetClassRoomEditor(), &box);
    EXPECT_EQ(test::ListBoxLines(box), (QStringList{"教室:A101", "星期3第7節", "星期日第2節"}));

    // A special schedule ends without a line break, and no empty line is shown.
    list.clear();
    list.append(QStringLiteral("-3=-1"));
    list.FRoomName = QStringLiteral("其他");
    list.RefreshEditor();
    EXPECT_EQ(test::ListBoxLines(box), (QStringList{"教室:其他", "與教師另行約定"}));

    // Clearing the room name empties the box, as FormatSlots gives nothing for a list without a
    // room.
    list.FRoomName.clear();
    list.RefreshEditor();
    EXPECT_EQ(box.count(), 0);

    TCLASSROOMList unbound = makeList(QStringLiteral("B1"), {"1=1"});
    unbound.RefreshEditor(); // no list box: nothing happens
    EXPECT_EQ(box.count(), 0);
}

// AssignFrom copies the room name, id, location and items but keeps the target's bound box and
// FModified. ResetRoom sets location 1, id -1 and an empty name.
TEST(ClassRoomListTest, ResetAndAssignKeepTheirOwnParts) {
    test::TFakeListBox box;
    TCLASSROOMList target = makeList(QStringLiteral("A101"), {"1=1"}, 10, 2);
    target.SetClassRoomEditor(&box);
    target.FModified = true;

    const TCLASSROOMList source = makeList(QStringLiteral("B202"), {"2=3", "2=4"}, 20, 3);
    target.AssignFrom(source);
    EXPECT_EQ(target.FRoomName, QStringLiteral("B202"));
    EXPECT_EQ(target.FRoomIdNo, 20);
    EXPECT_EQ(target.FLocation, 3);
    EXPECT_EQ(target, (QStringList{"2=3", "2=4"}));
    EXPECT_EQ(target.GetClassRoomEditor(), &box);
    EXPECT_TRUE(target.FModified);

    target.ResetRoom();
    EXPECT_EQ(target.FLocation, 1);
    EXPECT_EQ(target.FRoomIdNo, -1);
    EXPECT_TRUE(target.FRoomName.isEmpty());
    EXPECT_EQ(target.SlotCount(), 2); // the slots are the caller's to clear
}

TEST(ClassRoomListTest, SlotSignatureRunsRoomAndItemsTogether) {
    // The signature is the room name followed by every item with no separator, for example "A101"
    // + "3=7" + "3=8". A list with no items gives an empty signature even when it has a room.
    EXPECT_EQ(SlotSignature(makeList(QStringLiteral("A101"), {"3=7", "3=8"})), QStringLiteral("A1013=73=8"));
    EXPECT_EQ(SlotSignature(makeList(QStringLiteral("A101"), {})), QString());
}

TEST(RentalConflictListTest, IsRentalFreeMatchesDateTimeAndRoomExactly) {
    const QString date = RentDateText(QDate(2024, 9, 18));
    EXPECT_EQ(date, QStringLiteral("2024/09/18"));
    const QStringList conflicts{
        RentalConflictLine(date, 12, QStringLiteral("345")),
        RentalConflictLine(QStringLiteral("2024/09/25"), 6, QStringLiteral("1234567890"))};
    // Line form is date:L<period>:R<room>, with the date in RentDateText's yyyy/MM/dd form.
    EXPECT_EQ(conflicts.first(), QStringLiteral("2024/09/18:L12:R345"));
    struct Case {
        QString room;
        QString date;
        int time;
        bool free;
    };
    // Matching is on the whole line, so room "34" does not match "345", and a date written with
    // dashes matches nothing.
    const Case cases[] = {
        {"345", "2024/09/18", 12, false}, {"345", "2024/09/18", 13, true}, // another period
        {"346", "2024/09/18", 12, true},                                   // another room
        {"34", "2024/09/18", 12, true},                                    // no prefix match
        {"345", "2024-09-18", 12, true}, // the date must be in the shared form
        {"345", "2024/09/25", 12, true},  {"1234567890", "2024/09/25", 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRentalFree(conflicts, c.room, c.date, c.time), c.free)
            << c.room.toStdString() << " " << c.date.toStdString() << " " << c.time;
    EXPECT_TRUE(IsRentalFree({}, QStringLiteral("345"), date, 12));
}

TEST(RentalConflictListTest, ReadDateAcceptsTheEngineAndTheSharedForms) {
    // ReadDate takes the engine's timestamp text and the slash form. An empty or dotted text gives
    // an invalid date.
    EXPECT_EQ(ReadDate(QStringLiteral("2024-09-18 00:00:00.000")), QDate(2024, 9, 18));
    EXPECT_EQ(ReadDate(QStringLiteral("2024/09/18")), QDate(2024, 9, 18));
    EXPECT_FALSE(ReadDate(QString()).isValid());
    EXPECT_FALSE(ReadDate(QStringLiteral("18.09.2024")).isValid());
}

} // namespace
} // namespace dudodu
