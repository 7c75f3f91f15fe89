/*
 * Carries out the deletion of an offering. DeleteChecks builds four count queries. DeleteRefusal
 * runs them in order and stops at the first nonzero count. OfferingStillStored tests whether the
 * row is there through OfferingStampSql. DeleteOffering sends the batch from DeleteOfferingBatch.
 */
#include "model/DeleteSql.h"

#include "base/Errors.h"
#include "base/SqlText.h"
#include "db/DataSet.h"
#include "model/OfferingBatches.h"
#include "model/SaveChecks.h"
#include "model/StringList.h"

namespace dudodu {

QList<TDeleteCheck> DeleteChecks(qint64 serial) {
    const QString s = SqlNumber(serial);
    const QString graded = QStringLiteral("此科目教師已經輸入成績，不可刪除資料!");
    const QString selected = QStringLiteral("此科目已有選課紀錄，不可刪除資料!");
    return {
        {QStringLiteral(
             "select count(*) from VELM_DBASE..SUBJSELE_HISTORY where sub_score<>'' and rsubj_serno=") +
             s,
         graded},
        {QStringLiteral(
             "select count(*) from VELM_DBASE..SUBJSELE_CURRENT where sub_score<>'' and rsubj_serno=") +
             s,
         graded},
        {QStringLiteral("select count(*) from VELM_DBASE..SUBJSELE_CURRENT where  rsubj_serno=") + s,
         selected},
        {QStringLiteral("select count(*) from VELM_DBASE..SUBJSELE_HISTORY where  rsubj_serno=") + s,
         selected},
    };
}

QString DeleteRefusal(TQueryDataSet& query, qint64 serial) {
    // Each check opens, reads column 0 and closes before the next one starts. Returning on the
    // first nonzero count means the two grade checks win over the plain selection checks.
    for (const TDeleteCheck& check : DeleteChecks(serial)) {
        query.openSQL(check.sql);
        const int found = query.field(0).asInteger();
        query.close();
        if (found > 0) return check.refusal;
    }
    return {};
}

bool OfferingStillStored(TQueryDataSet& query, qint64 serial) {
    bool stored = false;
    // ForEachRow calls the lambda once per returned row, and any row at all sets stored.
    ForEachRow(&query, OfferingStampSql(serial), [&stored](TQueryDataSet&) { stored = true; });
    return stored;
}

void DeleteOffering(TQueryDataSet& query, qint64 serial, qint64 subjectGroup) {
    // Closing and clearing first drops any open result and any earlier text, so only the batch is
    // sent. The batch's lines are then added one by one.
    query.close();
    query.clearSQL();
    for (const QString& line : DeleteOfferingBatch(serial, subjectGroup).split(QLatin1Char('\n')))
        query.addSQL(line);
    try {
        query.execSQL();
    } catch (const TAppError& error) {
        // The fixed prefix is put in front of the server's message, and the result is raised as a
        // new TAppError.
        throw TAppError(QStringLiteral("無法刪除開課。") + error.message());
    }
}

} // namespace dudodu
