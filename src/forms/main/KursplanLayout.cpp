// The main window's bars as laid out at design time.
#include "common/Widgets.h"
#include "forms/main/KursplanForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dudodu {

void TfrmKURSPLAN::createTopBar() {
    Panel3 = MakePanel(MAIN_PANEL, "Panel3");
    auto* layout = new QHBoxLayout(Panel3);
    layout->setContentsMargins(6, 4, 6, 4);

    edSYEAR = MakeEdit(Panel3, "edSYEAR", 4);
    edSYEAR->setText(QStringLiteral("87"));
    edSYEAR->setFixedWidth(48);
    edSEME = MakeEdit(Panel3, "edSEME", 1);
    edSEME->setText(QStringLiteral("2"));
    edSEME->setFixedWidth(28);
    btCONNECT = MakeButton(Panel3, "btCONNECT", QStringLiteral("連線上網"));
    cbLoginDepID = Named(new QComboBox(Panel3), "cbLoginDepID");
    cbLoginDepID->setMinimumWidth(220);
    edDEP_ID = MakeEdit(Panel3, "edDEP_ID");
    edDEP_ID->setVisible(false);
    btPrintSchedule = MakeButton(Panel3, "btPrintSchedule", QStringLiteral("列印開課課程表"), false);
    btSaveAsXLS = MakeButton(Panel3, "btSaveAsXLS", QStringLiteral("儲存HTML檔"), false);
    btPrintTcher = MakeButton(Panel3, "btPrintTcher", QStringLiteral("列印師資專長列表"), false);
    button6 = MakeButton(Panel3, "button6", QStringLiteral("結 束 連 線"));
    bbADDNEW = MakeButton(Panel3, "bbADDNEW", QStringLiteral("課務組加新課"), true, false);
    bbINSPECTION = MakeButton(Panel3, "bbINSPECTION", QStringLiteral("科目檢核"), true, false);
    bbwebreport = MakeButton(Panel3, "bbwebreport", QStringLiteral("網頁版列印PDF含科目檢核"));

    layout->addWidget(new QLabel(QStringLiteral("學年"), Panel3));
    layout->addWidget(edSYEAR);
    layout->addWidget(new QLabel(QStringLiteral("學期"), Panel3));
    layout->addWidget(edSEME);
    layout->addWidget(btCONNECT);
    layout->addWidget(new QLabel(QStringLiteral("系所"), Panel3));
    layout->addWidget(cbLoginDepID);
    layout->addWidget(edDEP_ID);
    for (QWidget* widget :
         {btPrintSchedule, btSaveAsXLS, btPrintTcher, button6, bbADDNEW, bbINSPECTION, bbwebreport})
        layout->addWidget(widget);
    layout->addStretch(1);
}

void TfrmKURSPLAN::createBottomBar() {
    paBottom = MakePanel(MAIN_PANEL, "paBottom");
    auto* layout = new QHBoxLayout(paBottom);
    layout->setContentsMargins(6, 4, 6, 4);
    p3d = Named(new QLabel(paBottom), "p3d");
    p3d->setFrameShape(QFrame::Panel);
    p3d->setFrameShadow(QFrame::Sunken);
    p3d->setMinimumWidth(260);
    btAddClass = MakeButton(paBottom, "btAddClass", QStringLiteral("進行單科擴班"), false);
    btSaveEdit = MakeButton(paBottom, "btSaveEdit", QStringLiteral("儲存[&S]"), false);
    btClassPlan = MakeButton(paBottom, "btClassPlan", QStringLiteral("由課規調出資料"), false);
    cbFROM_CLASSTYPE = Named(new QComboBox(paBottom), "cbFROM_CLASSTYPE");
    cbFROM_CLASSTYPE->setMinimumWidth(160);
    cbSaveAs = Named(new QCheckBox(QStringLiteral("另存新科目"), paBottom), "cbSaveAs");
    cbSaveAs->setVisible(false);

    for (QWidget* widget : std::initializer_list<QWidget*>{p3d, btAddClass, btSaveEdit, btClassPlan,
                                                           cbFROM_CLASSTYPE, cbSaveAs})
        layout->addWidget(widget);
    layout->addStretch(1);
}

} // namespace dudodu
