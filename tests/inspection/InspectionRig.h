// The inspection window over a private demo copy: the main window logged in as the curriculum office
// with CS__ of 115-2 loaded (bbINSPECTION shows only then), the inspection window created beside it
// and opened through bbINSPECTION as start-up wires it. Every batch is recorded from then on, and the
// messages of the load are forgotten; the engine answers the tests' own look-ups.
#pragma once

#include "app/LoggedInWindow.h"
#include "base/ScriptedDialogs.h"
#include "forms/inspection/InspectionForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace dudodu::test {

class InspectionRig {
  public:
    explicit InspectionRig(const QString& fixtureSql = {}) : window(QStringLiteral("office"), fixtureSql) {
        if (!window.problem.isEmpty()) return;
        TfrmKURSPLAN& main = *window.main;
        Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("115"));
        Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("2"));
        Find<QLineEdit>(main, "edcrsyear")->setText(QStringLiteral("115"));
        // The connect button as after the login: its next press loads the department.
        Find<QPushButton>(main, "btCONNECT")->setText(QStringLiteral("載入資料"));
        window.selectDepartment(QStringLiteral("CS__"));
        main.cbLoginDepIDChange();
        main.btCONNECTClick();
        if (!Find<QPushButton>(main, "bbINSPECTION")->isVisibleTo(&main)) {
            window.problem = QStringLiteral("the office's load did not show bbINSPECTION");
            return;
        }
        form = std::make_unique<TfrmINSPECTION>(*window.dm, *window.main);
        window.main->onOpenInspection = [this] { form->Open(); };
        window.main->bbINSPECTIONClick();
        window.recorder->clear();
        if (auto* scripted = dynamic_cast<TScriptedDialogs*>(&Dialogs())) scripted->clear();
    }
    ~InspectionRig() { form.reset(); } // before the main window it points to

    QStringList sent() const { return window.recorder->batches(); }
    template <typename Control> Control* find(const char* name) const { return Find<Control>(*form, name); }
    TDataGrid* grid(const char* name) const { return find<TDataGrid>(name); }
    // Chooses the item of a department combo with this code, or with this text.
    void choose(const char* combo, const QString& codeOrText) const {
        auto* box = find<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            if (ComboItemCode(box, i) == codeOrText || box->itemText(i) == codeOrText) {
                box->setCurrentIndex(i);
                return;
            }
        throw std::runtime_error("no such item");
    }
    // Makes record the grid's current row, as a click on it does.
    static void selectRecord(TDataGrid* grid, int record) {
        int column = 0;
        while (grid->isColumnHidden(column))
            ++column;
        grid->setCurrentIndex(grid->model()->index(record, column));
    }
    // The first data row whose field has this text, or -1.
    static int findRecord(const TDataGrid* grid, const char* field, const QString& text) {
        for (int r = 0; r < grid->RecordCount(); ++r)
            if (grid->Text(r, QLatin1String(field)) == text) return r;
        return -1;
    }
    // One field of every data row.
    static QStringList column(const TDataGrid* grid, const char* field) {
        QStringList values;
        for (int r = 0; r < grid->RecordCount(); ++r)
            values << grid->Text(r, QLatin1String(field));
        return values;
    }
    // The rows of a T-SQL look-up run directly on the engine (not recorded).
    QList<QVariantList> rows(const QString& sql) const {
        const auto result = window.engine->execute(sql);
        if (!result.ok() || result.results.isEmpty()) throw std::runtime_error(result.error.toStdString());
        return result.results.first().rows;
    }
    qint64 count(const QString& sql) const { return rows(sql).value(0).value(0).toLongLong(); }

    LoggedInWindow window;
    std::unique_ptr<TfrmINSPECTION> form;
};

} // namespace dudodu::test

#define ASSERT_INSPECTION_RIG(rig)                                                                           \
    ASSERT_TRUE((rig).window.problem.isEmpty()) << (rig).window.problem.toStdString()
