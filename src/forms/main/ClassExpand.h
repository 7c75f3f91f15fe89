// Class expansion: the offering open in the editor copied into n new lettered sections (AA, AB, …),
// each stored at once. The panel paEXPANDCLASS asks for n; the source offering stays stored and the
// user is reminded to delete it.
#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

namespace dudodu {

class TfrmKURSPLAN;

// The two letters of section k (from 1): AA … AZ, BA … BZ and so on.
QString SectionSuffix(int k);

class TClassExpand : public QFrame {
    Q_OBJECT
  public:
    explicit TClassExpand(TfrmKURSPLAN& main);

    // btAddClass: refuses with TAppError when there is no offering, it is a section already, or it
    // was just taken from the rules and never stored; else shows the panel for it.
    void btAddClassClick();
    void BitBtn1Click(); // "放棄"
    void bbExpandClassClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Stores the sections of the suffixes one by one; stops at the first that fails.
    void WriteSections(const QStringList& suffixes);

    TfrmKURSPLAN& m_main;
    QLineEdit* edORIG_CLASS_ID;
    QLineEdit* edEXTENDNUM;
    QLineEdit* Edit16;
    QPushButton* bbExpandClass;
    QPushButton* BitBtn1;
};

} // namespace dudodu
