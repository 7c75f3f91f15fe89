// TFormfeatures, where the offering being edited gets its featured-course items (the editor's
// ListBox2) and, for "永續發展課程", its sub-items (the editor's ListBox3). Created once, shown
// without blocking the main window; every opening starts again from the editor's lists, and only
// "確定" hands the choice back. Enter in a list moves its selected line as the list's button does.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace dudodu {

class TCourseEditor;
class TDM;

class TFormfeatures : public QDialog {
    Q_OBJECT
  public:
    explicit TFormfeatures(TDM& dm, QWidget* parent = nullptr);
    ~TFormfeatures() override;

    // BitBtn3: LoadFeaturesdata for the editor, then the window is shown (not modally).
    void Open(TCourseEditor& editor);
    void SetEditor(TCourseEditor* editor) { m_editor = editor; }

    // --- Handlers.
    void LoadFeaturesdata();
    void BitBtn1Click(); // ListBox1 -> ListBox2, with the sub-items of "永續發展課程"
    void BitBtn2Click(); // ListBox2 -> ListBox1
    void Button1Click(); // ListBox3 -> ListBox4
    void Button2Click(); // ListBox4 -> ListBox3
    void Button3Click(); // confirm: a FeatureChoice of ListBox2 and ListBox4 to the editor; hidden
    void Button4Click(); // close: hidden, the editor's lists untouched
    void ListBox1Click() {}

    // The featured item that has sub-items.
    static const QString kSustainable;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void connectControls();

    TDM& m_dm;
    TCourseEditor* m_editor = nullptr;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label1;
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};

} // namespace dudodu
