// "上學年開課帶入": the preview of a department's offerings of the same semester a year before, each
// ticked to be saved again in the loaded year (cancelled ones unticked, codes the semester already
// has marked), and the roll itself with its progress and the summary of what came of each.
// Tests call the handlers; production shows it modally.
#pragma once

#include "model/RollForward.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace dudodu {

class TDM;
struct TLoginState;

class TRollForwardDialog : public QDialog {
    Q_OBJECT
  public:
    enum Column { ColTick, ColCode, ColName, ColTeachers, ColRooms, ColNote, ColumnCount };

    TRollForwardDialog(TDM& dm, const TLoginState& login, const QString& department, int year, int semester,
                       QWidget* parent = nullptr);
    ~TRollForwardDialog() override;

    // Reads the year before's offerings into the preview; a read that fails raises.
    void LoadPlan();
    int PreviewRows() const;
    bool Ticked(int row) const;
    void SetTicked(int row, bool ticked);
    // "開始帶入": asks once, then saves each ticked offering with progress and shows the summary.
    void btRollClick();
    bool Rolled() const { return m_rolled; }
    QString SummaryText() const;
    const std::vector<TRollOutcome>& Outcomes() const { return m_outcomes; }

  private:
    TDM& m_dm;
    const TLoginState& m_login;
    TRollPlan m_plan;
    std::vector<TRollOutcome> m_outcomes;
    bool m_rolled = false;

    QLabel* lbPlan;
    QTableWidget* gdPreview;
    QPlainTextEdit* mmSummary;
    QPushButton* btRoll;
    QPushButton* btClose;
};

} // namespace dudodu
