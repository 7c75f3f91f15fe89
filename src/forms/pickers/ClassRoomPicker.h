// TfrmCLASSROOM, where the rooms of an offering and their weekly slots are chosen: campus, building
// and room for each of the editor's three working lists, and a weekday x period grid of boxes. It
// keeps no data of its own: every choice goes straight into the list shown. Each cell also tells
// whether another offering of the semester already holds the chosen room at that slot.
#pragma once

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

class TCourseEditor;
class TDM;

class TfrmCLASSROOM : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWeekdays = 7;
    static constexpr int kPeriods = 16;

    explicit TfrmCLASSROOM(TDM& dm, QWidget* parent = nullptr);
    ~TfrmCLASSROOM() override;

    // Shows the window modally over the editor's working lists; the editor's list boxes show the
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

    // The list now edited; none outside a showing.
    TCLASSROOMList* FClassRoomList = nullptr;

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
    bool m_open = false;                      // between FormShow and FormClose
    bool m_fillingGrid = false;               // the grid is set from the list, not by the user
    std::array<TCLASSROOMList, 3> m_snapshot; // the lists as shown, for Cancel
    QPointer<QLineEdit> m_roomEdit;           // the typed-room box whose edits are watched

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
