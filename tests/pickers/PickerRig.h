// The main window logged in over a private demo copy, an offering of CS__ in 115-2 open in its editor
// and both pickers wired to its buttons the way start-up wires them, except that they are shown
// without a modal loop: tests drive their handlers.
#pragma once

#include "app/LoggedInWindow.h"
#include "forms/main/CourseEditor.h"
#include "forms/pickers/ClassRoomPicker.h"
#include "forms/pickers/TeacherPicker.h"
#include "model/OfferingRecord.h"

#include <QListWidget>
#include <QTest>

namespace dudodu::test {

// CS__1004A, the offering the tests edit, and CS__5008A, another offering of the semester.
constexpr int kEditedGroup = 115207779;
constexpr int kOtherGroup = 115211483;

// Types text as keystrokes (any characters, unlike QTest::keyClicks), so the control reports user edits.
inline void Type(QWidget* control, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

class PickerRig {
  public:
    explicit PickerRig(const QString& account = QStringLiteral("office"), const QString& fixtureSql = {})
        : window(account, fixtureSql) {
        if (!window.problem.isEmpty()) return;
        TfrmKURSPLAN& main = *window.main;
        Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("115"));
        Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("2"));
        rooms = std::make_unique<TfrmCLASSROOM>(*window.dm);
        teachers = std::make_unique<TfrmTeacher>(*window.dm);
        main.onOpenPicker = [this](TPicker kind) {
            if (kind == TPicker::ClassRoom) {
                rooms->SetEditor(&editor());
                rooms->show();
            } else if (kind == TPicker::Teacher) {
                teachers->SetEditor(&editor());
                teachers->show();
            }
        };
        editor().FinishLoad(); // the working lists bound to lbCLASSTIME1..3, no room
        auto offering = std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::FromDatabase);
        offering->FSubjectGroup = kEditedGroup;
        offering->FRsubjSerno = kEditedGroup;
        offering->FYear = 115;
        offering->FSemester = 2;
        offering->FDepartment = QStringLiteral("CS__");
        subject = offering.get();
        editor().SetCurrentSubject(std::move(offering));
        window.recorder->clear();
    }

    TCourseEditor& editor() const { return window.main->Editor(); }
    QStringList sent() const { return window.recorder->batches(); }
    QStringList listLines(const char* name) const {
        QStringList lines;
        const auto* box = Find<QListWidget>(*window.main, name);
        for (int i = 0; i < box->count(); ++i)
            lines << box->item(i)->text();
        return lines;
    }
    bool editPanelVisible() const { return !Find<QWidget>(*window.main, "paEdit1")->isHidden(); }

    LoggedInWindow window;
    std::unique_ptr<TfrmCLASSROOM> rooms;
    std::unique_ptr<TfrmTeacher> teachers;
    TRULE_SUBJECT* subject = nullptr; // owned by the editor
};

} // namespace dudodu::test

#define ASSERT_PICKER_RIG(rig)                                                                               \
    ASSERT_TRUE((rig).window.problem.isEmpty()) << (rig).window.problem.toStdString()
