// TfrmTeacher, where the ordered teacher list of the offering being edited is put together: teachers
// found by college and department or by a school-wide name search, and teachers still to be hired.
// The result goes back as a TeacherChoice, which the editor takes over when the window closes.
#pragma once

#include "forms/main/CourseEditor.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dudodu {

class TDM;
class TRULE_SUBJECT;

class TfrmTeacher : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTeacher(TDM& dm, QWidget* parent = nullptr);
    ~TfrmTeacher() override;

    // Shows the window modally for the editor's open offering; the free-name box starts disabled.
    int Execute(TCourseEditor& editor);
    // The editor and its offering the next showing works on (Execute sets them; tests set them and
    // call show()).
    void SetEditor(TCourseEditor* editor);

    // --- Handlers.
    void FormShow();
    void FormClose();
    void rbSCHOOLTEACHERClick(); // both radio buttons
    void cbCollegeChange();
    void cbDepartmentChange();
    void cbFamilyNameChange();
    void bbSEARCHClick();
    void BitBtn1Click();
    void bbSELECTClick(); // also a double click in lbTEACHERS
    void bbDELETEClick(); // also a double click in lbSEL_TEACHER
    void BitBtn2Click();
    void bbCloseClick();

    // The lines the editor's lbTeacher takes when the window closes, as chosen so far.
    const TeacherChoice& choice() const { return m_choice; }

  protected:
    void showEvent(QShowEvent* event) override;
    // Closed other than by bbClose (Escape, the close box): the choice goes back to what lbTeacher
    // held when the window was shown, rather than found-teacher lines with department names.
    void done(int result) override;

  private:
    void createControls();
    void connectControls();
    QStringList SelectedLines() const;

    TDM& m_dm;
    TCourseEditor* m_editor = nullptr;
    TRULE_SUBJECT* FSubject = nullptr; // the editor's offering when set; not owned
    TeacherChoice m_choice;
    bool m_open = false;
    QStringList m_shownTeachers; // lbTeacher when the window was shown

    QRadioButton* rbSCHOOLTEACHER;
    QRadioButton* rbTempTeacher;
    QFrame* paSCHOOLTEACHER;
    QComboBox* cbCollege;
    QComboBox* cbDepartment;
    QComboBox* cbFamilyName;
    QLineEdit* edTNAME;
    QPushButton* bbSEARCH;
    QPushButton* BitBtn1;
    QListWidget* lbTEACHERS;
    QFrame* paTempTeacher;
    QLineEdit* edTEACHERNAME;
    QListWidget* lbSEL_TEACHER;
    QPushButton* bbSELECT;
    QPushButton* bbDELETE;
    QPushButton* BitBtn2;
    QPushButton* bbClose;
};

} // namespace dudodu
