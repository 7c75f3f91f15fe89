// TfrmCLASSROOM, where the rooms of an offering and their weekly slots are chosen: campus, building
// and room for each of the editor's three working lists, and a weekday x period grid of boxes. It
// edits copies of the lists, taken when it is shown, and hands them back as a RoomChoice that the
// editor takes over when it closes. Each cell also tells whether another offering of the semester
// already holds the chosen room at that slot.
#pragma once

#include "forms/main/CourseEditor.h"
#include "model/ClassRoomList.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace dudodu {

class TDM;

class TfrmCLASSROOM : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWeekdays = 7;
    static constexpr int kPeriods = 16;

    explicit TfrmCLASSROOM(TDM& dm, QWidget* parent = nullptr);
    ~TfrmCLASSROOM() override;

    // Shows the window modally over copies of the editor's working lists; the editor takes the
    // result once it closes.
    int Execute(TCourseEditor& editor);
    // The editor whose lists the next showing edits (Execute sets it; tests set it and call show()).
    void SetEditor(TCourseEditor* editor) { m_editor = editor; }

    // --- Handlers.
    void FormShow();
    void FormClose();
    void rbCM1Click(); // all three radio buttons
    // A box ticked or unticked: the list's slots become the ticked boxes, weekday by weekday.
    void advsgCLASSTIMEClick();
    void cbLOCATIONChange();
    void cbBUILDINGChange();
    void cbCLASSROOMChange();
    void bbCLEARClick();
    void bbRETURNClick();
    // Escape: the three lists go back to what they held when the window was shown, and it closes.
    void Cancel();

    // The three lists as chosen so far; the editor's working lists take them when the window closes.
    const RoomChoice& choice() const { return m_choice; }

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();
    void connectControls();
    void ShowCurrentList();
    void ShowSlotsInGrid();
    void SelectLocation(int code);
    // The location code of the campus the campus list shows: 1, 2, or 3 for any other text.
    int ShownCampus() const;
    void ClearGrid();
    // Tints the cells another offering group holds in the room this semester; one statement.
    void ShowTakenSlots(qint64 roomIdNo);
    void WatchTypedRoom();

    TDM& m_dm;
    TCourseEditor* m_editor = nullptr;
    bool m_open = false;            // between FormShow and FormClose
    bool m_fillingGrid = false;     // the grid is set from the list, not by the user
    RoomChoice m_choice;            // the lists being edited
    RoomChoice m_shown;             // the lists as shown, for Cancel
    QPointer<QLineEdit> m_roomEdit; // the typed-room box whose edits are watched
    // The list now edited, one of m_choice's; none outside a showing.
    TCLASSROOMList* FClassRoomList = nullptr;

    QRadioButton* rbCM1;
    QRadioButton* rbCM2;
    QRadioButton* rbCM3;
    QComboBox* cbLOCATION;
    QComboBox* cbBUILDING;
    QComboBox* cbCLASSROOM;
    QPushButton* bbCLEAR;
    QPushButton* bbRETURN;
    QTableWidget* advsgCLASSTIME; // row r-1 is period r, column c-1 weekday c
};

} // namespace dudodu
