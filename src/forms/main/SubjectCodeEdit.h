// The curriculum office's subject code change (paEDIT_SUBJ_ID): the offering open in the editor gets
// a new code and syllabus code and, when saved back, the rule it came from takes the new code too -
// an old rule table row, or the programme rule row with the academic offset rows. One transaction.
#pragma once

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dudodu {

class TfrmKURSPLAN;
struct TCodeChange;

class TSubjectCodeEdit : public QFrame {
    Q_OBJECT
  public:
    explicit TSubjectCodeEdit(TfrmKURSPLAN& main);

    void bbEDIT_SUBJ_IDClick(); // opens the panel for the editor's offering
    void edEDIT_SUBJ_IDKeyUp();
    void ckSaveToDesgClick();
    void Button17Click(); // "離開"
    void btSAVE_SUBJ_IDClick();

  private:
    // The checks of the save in their order; false when one stopped it (its message shown).
    bool PassesChecks(TCodeChange* change);

    TfrmKURSPLAN& m_main;
    QLabel* lbOLD_SUBJ_ID;
    QLineEdit* edEDIT_SUBJ_ID;
    QLineEdit* edEditSubject_ID_SEC;
    QCheckBox* ckSaveToDesg;
    QComboBox* cbDesgSubjCode;
    QLineEdit* edDESG_SUBJ_CODE;
    QPushButton* btSAVE_SUBJ_ID;
    QPushButton* Button17;
};

} // namespace dudodu
