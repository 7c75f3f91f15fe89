// TfrmINSPECTION, the curriculum office's semester-wide inspection window: one page control with the
// offering check, the combined-class place, categories, the old-table statement, cancelled offerings,
// featured courses, freshman and S/U/I courses. Each tab is built and handled in a file of its own;
// this frame opens the window, runs a tab's query into its in-memory table and exports a grid.
#pragma once

#include "db/DataSet.h"
#include "forms/inspection/DataGrid.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dudodu {

class TDM;
class TfrmKURSPLAN;

class TfrmINSPECTION : public QWidget {
    Q_OBJECT
  public:
    TfrmINSPECTION(TDM& dm, TfrmKURSPLAN& main, QWidget* parent = nullptr);
    ~TfrmINSPECTION() override;

    // bbINSPECTION: the department lists copied from the main window (with "全部系所" and "全校停開"),
    // every year/semester pair from its year and semester; then shown, not modal.
    void Open();

    // --- "科目查核" (CheckTab.cpp).
    void bbINQUERYClick();
    void dbadvSEMESUBJECTDblClick();
    void bbSaveToXLSClick();
    // --- "轉入舊資料表" (OldTableTab.cpp).
    void Button1Click();
    // --- "停開查詢" (CancelledTab.cpp).
    void btnSemesatusClick();
    void BitBtn2Click();
    // --- "新生選課" (FreshmanTab.cpp).
    void bbnewstuClick();
    void bbnewstuExcelClick();
    // --- "SUI課程" (SuiTab.cpp).
    void btnSUIsearchClick();
    void btnSUIexcelClick();
    // --- "合班查詢及指定" (CombineTab.cpp): the combined groups and the manual sub-tab.
    void bbCBQUERYClick();
    void bbToExcelClick();
    void edCBYEARChange();
    void dbadvsgCBSUBJECTDblClick();
    void bbADDClick();
    void bbClearClick();
    void bbCombineClick();
    void bbSeperateClick();
    // Joins the offerings of CombineList into the group of its first; the refusals and the offerings
    // done are shown. Whether anything was joined.
    bool JoinOfferingsToGroup();
    // --- "衝堂變合班操作" (ClashTab.cpp).
    void BitBtn1Click();
    void bbDoCombineClick();
    void bbToExcel2Click();

    // --- "課程分類維護" (CategoryTab.cpp).
    void bbSREADClick();
    void bbEREADClick();
    // --- "特色課程" (FeaturedTab.cpp).
    void bbSearch2Click();
    void dbadvsgCDIODblClick();
    void bbaddCDIOClick();
    void Button2Click();
    void dbadvsgCDIOKeyDown(int key);
    void btnsavesubcdioClick();
    void dbadvsgCDIOsubDblClick();
    void bbaddCDIOsubClick();
    void btnupdateClick();
    void dbadvsgCDIOsubKeyDown(int key);
    void bbsearch3Click();
    void bbexcelClick();

    // The in-memory tables the grids show; a tab's table keeps its rows until its next query.
    TMemDataSet astaDSET{QStringLiteral("astaDSET")};
    TMemDataSet astadsSEMEStatus{QStringLiteral("astadsSEMEStatus")};
    TMemDataSet AstaDataSet2{QStringLiteral("AstaDataSet2")};
    TMemDataSet AstaDataSet3{QStringLiteral("AstaDataSet3")};
    TMemDataSet astadsSEMESALARYGROUP{QStringLiteral("astadsSEMESALARYGROUP")};
    TMemDataSet astadsSEMEEVALGROUP{QStringLiteral("astadsSEMEEVALGROUP")};
    TMemDataSet AstaSEMEcdio{QStringLiteral("AstaSEMEcdio")};
    TMemDataSet AstaSEMEcdiosub{QStringLiteral("AstaSEMEcdiosub")};
    TMemDataSet AstaDataSet1{QStringLiteral("AstaDataSet1")};
    TMemDataSet astaCBCLASS{QStringLiteral("astaCBCLASS")};
    TMemDataSet astadsCollision{QStringLiteral("astadsCollision")};
    // Offering serials the combined-class tabs collect.
    QStringList CombineList;

  private:
    QWidget* createCheckTab();
    QWidget* createCombineTab();
    QWidget* createManualCombineTab();
    QWidget* createClashTab();
    // Shows clash rows in astadsCollision and its grid.
    void ShowClashes(const QList<QStringList>& rows);
    // Reloads the semester's offerings into cbSUBJECTS and empties the pick list.
    void ReloadCombineSubjects();
    QWidget* createCategoryTab();
    QWidget* createOldTableTab();
    QWidget* createCancelledTab();
    QWidget* createFeaturedTab();
    QWidget* createFreshmanTab();
    QWidget* createSuiTab();

    // Runs sql on a dataset of its own and, when it succeeds, copies the rows into table and shows
    // them in grid. A failing statement raises with the server's text and leaves table as it was; a
    // failure while copying ends quietly. Shows progress while it runs.
    void QueryInto(const QString& sql, TMemDataSet& table, TDataGrid* grid, const TGridLayout& layout);
    // The save dialog, then the grid written as a workbook named after the tab; an error is shown.
    void ExportGrid(const TDataGrid* grid, const QString& tabCaption);
    // Runs a write of the featured-item tab on query1; a failure raises failedText + the server's text.
    void ExecMaintenance(const QString& sql, const QString& failedText);
    // A typed year and semester, refused with a message unless digits.
    static bool TypedSemester(const QLineEdit* yearEdit, const QLineEdit* semesterEdit, QString* y,
                              QString* s);

    TDM& m_dm;
    TfrmKURSPLAN& m_main;
    QString m_saveFilter;

    QTabWidget* tsConvertToOld;
    // "科目查核"
    QLineEdit* edSYEAR;
    QLineEdit* edSEME;
    QComboBox* cbLoginDepID;
    QRadioButton* rbALL;
    QRadioButton* rbTEACHER;
    QRadioButton* rbCLASSROOM;
    QCheckBox* cbiseng;
    QPushButton* bbINQUERY;
    QPushButton* bbSaveToXLS;
    TDataGrid* dbadvSEMESUBJECT;
    // "合班查詢及指定"
    QLineEdit* edCBYEAR;
    QLineEdit* edCBSEME;
    QTabWidget* pcCombine;
    QPushButton* bbCBQUERY;
    QPushButton* bbToExcel;
    TDataGrid* dbadvsgCBSUBJECT;
    QComboBox* cbSUBJECTS;
    QListWidget* lbCOMB_SUBJECTS;
    QPushButton* bbADD;
    QPushButton* bbSeperate;
    QPushButton* bbCombine;
    QPushButton* bbClear;
    // "衝堂變合班操作"
    QPushButton* BitBtn1;
    QPushButton* bbDoCombine;
    QPushButton* bbToExcel2;
    TDataGrid* dbClassCollision;
    QList<QStringList> m_clashes; // the rows of astadsCollision
    // "課程分類維護"
    QPushButton* bbSREAD;
    QPushButton* bbEREAD;
    TDataGrid* DBAdvStringGrid1;
    TDataGrid* dbadvsgSEMESALARYGROUP;
    // "轉入舊資料表"
    QPushButton* Button1;
    QPlainTextEdit* meSQL;
    // "停開查詢"
    QLineEdit* edyear;
    QLineEdit* edSemester;
    QComboBox* cbLoginDepID2;
    QPushButton* btnSemesatus;
    QPushButton* BitBtn2;
    TDataGrid* DBAdvStringGrid2;
    // "特色課程"
    QLineEdit* year;
    QLineEdit* seme;
    QLabel* Labsysno;
    QLineEdit* edCDIOItem;
    QPushButton* bbSearch2;
    QPushButton* bbaddCDIO;
    QPushButton* Button2;
    TDataGrid* dbadvsgCDIO;
    QLabel* Labsysnosub;
    QLineEdit* edCDIOItemsub;
    QPushButton* btnsavesubcdio;
    QPushButton* bbaddCDIOsub;
    QPushButton* btnupdate;
    TDataGrid* dbadvsgCDIOsub;
    QPushButton* bbsearch3;
    QPushButton* bbexcel;
    TDataGrid* DBAdvStringGrid3;
    // "新生選課"
    QLineEdit* year1;
    QLineEdit* seme1;
    QPushButton* bbnewstu;
    QPushButton* bbnewstuExcel;
    TDataGrid* DBAdvStringGrid4;
    // "SUI課程"
    QLineEdit* year2;
    QLineEdit* seme2;
    QPushButton* btnSUIsearch;
    QPushButton* btnSUIexcel;
    TDataGrid* DBAdvStringGrid5;
};

} // namespace dudodu
