// The main window's bars, in their design order. Each bar is two halves that sit side by side on a
// wide screen and one above the other on a narrow one (1024 px), so no control is cut off or
// covers another.
#include "common/Widgets.h"
#include "forms/main/KursplanForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace dudodu {

namespace {

constexpr int kBarMargin = 6;
constexpr int kBarSpacing = 6;

// A bar's layout: the two halves in rows, each half a line of widgets ending in a stretch.
QBoxLayout* MakeBarRows(QFrame* bar, const QList<QWidget*>& first, const QList<QWidget*>& second) {
    // The bar asks for no width of its own: arrangeBars decides from the window's width, and a bar
    // wider than the window on one line must not keep the window from being made narrower.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* rows = new QBoxLayout(QBoxLayout::LeftToRight, bar);
    rows->setContentsMargins(kBarMargin, 4, kBarMargin, 4);
    rows->setSpacing(kBarSpacing);
    int stretch = 0;
    for (const QList<QWidget*>* half : {&first, &second}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(kBarSpacing);
        for (QWidget* widget : *half)
            line->addWidget(widget);
        line->addStretch(1);
        // Side by side, the first half keeps its natural width and the second takes the rest.
        rows->addLayout(line, stretch++);
    }
    return rows;
}

// The width a half needs on one line, counting the controls that are hidden now but may be shown
// (the curriculum office's buttons), so the arrangement does not change with the login.
int HalfWidth(const QList<QWidget*>& half) {
    int width = 0;
    int count = 0;
    for (QWidget* widget : half) {
        if (widget->objectName() == QLatin1String("edDEP_ID")) continue; // never shown
        width += widget->sizeHint().width();
        ++count;
    }
    return width + kBarSpacing * std::max(0, count - 1);
}

} // namespace

void TfrmKURSPLAN::createTopBar() {
    Panel3 = MakePanel(MAIN_PANEL, "Panel3");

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
    btRollForward = MakeButton(Panel3, "btRollForward", QStringLiteral("上學年開課帶入"), false);
    btCompare = MakeButton(Panel3, "btCompare", QStringLiteral("與去年比較"), false);

    m_topRows.first = {new QLabel(QStringLiteral("學年"), Panel3),
                       edSYEAR,
                       new QLabel(QStringLiteral("學期"), Panel3),
                       edSEME,
                       btCONNECT,
                       new QLabel(QStringLiteral("系所"), Panel3),
                       cbLoginDepID,
                       edDEP_ID};
    m_topRows.second = {btPrintSchedule, btSaveAsXLS, btPrintTcher,  button6,  bbADDNEW,
                        bbINSPECTION,    bbwebreport, btRollForward, btCompare};
    m_topRows.rows = MakeBarRows(Panel3, m_topRows.first, m_topRows.second);
}

void TfrmKURSPLAN::createBottomBar() {
    paBottom = MakePanel(MAIN_PANEL, "paBottom");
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

    m_bottomRows.first = {p3d, btAddClass, btSaveEdit};
    m_bottomRows.second = {btClassPlan, cbFROM_CLASSTYPE, cbSaveAs};
    m_bottomRows.rows = MakeBarRows(paBottom, m_bottomRows.first, m_bottomRows.second);
}

void TfrmKURSPLAN::arrangeBars() {
    const int available = width();
    for (TBarRows* bar : {&m_topRows, &m_bottomRows}) {
        if (!bar->rows) continue;
        const int oneLine =
            HalfWidth(bar->first) + kBarSpacing + HalfWidth(bar->second) + 2 * kBarMargin + 2 * kBarSpacing;
        const auto direction = available >= oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (bar->rows->direction() != direction) bar->rows->setDirection(direction);
    }
}

void TfrmKURSPLAN::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    arrangeBars();
}

} // namespace dudodu
