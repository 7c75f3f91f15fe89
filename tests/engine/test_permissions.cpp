// What each kind of user may write through the engine, as the authorizer enforces it. (That the
// client's own statements stay allowed for the kinds that send them is shown by the corpus, which
// runs every case as its sender's kind.)
#include "engine/Authorizer.h"
#include "engine/DemoFixture.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

using dudodu::engine::Engine;
using dudodu::engine::UserKind;
using dudodu::engine::WriteRight;

class PermissionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        engine = dudodu::test::openDemoCopy(dir, &error);
        ASSERT_TRUE(engine) << error.toStdString();
    }
    QTemporaryDir dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(PermissionTest, WritesGoByTableAndKind) {
    struct Case {
        UserKind kind;
        const char* sql;
        const char* refusal; // nullptr: allowed
    };
    // "where 1=0": the statements change nothing; what counts is whether they may run at all.
    const Case cases[] = {
        // Offering tables and rentals: every editing user.
        {UserKind::Department, "update VELM_DBASE..SEMESUBJECT set NOTE=NOTE where 1=0", nullptr},
        {UserKind::Department, "delete VELM_DBASE..SEMETEACHER where 1=0", nullptr},
        {UserKind::SystemUser, "delete GADEP..RMR_Rent_list where 1=0", nullptr},
        {UserKind::Department, "update GADEP..RMR_Rent_master set rem=rem where 1=0", nullptr},
        // Code tables, featured items, rules: the curriculum office only.
        {UserKind::Department, "update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0",
         "Permission denied: a department account may not change the table VELM_DBASE..SEMECDIOITEM."},
        {UserKind::SystemUser, "delete VELM_DBASE..SEMECDIOSUBITEM where 1=0", "SEMECDIOSUBITEM"},
        {UserKind::Department, "update VELM_DBASE..rule_subject set subject_name=subject_name where 1=0",
         "rule_subject"},
        {UserKind::SystemUser, "update ACADEMIC..tb_Offset_SUBJECT set subject_id1=subject_id1 where 1=0",
         "tb_Offset_SUBJECT"},
        {UserKind::Department, "update VELM_DBASE..SEMESALARYGROUP set descrip=descrip where 1=0",
         "SEMESALARYGROUP"},
        {UserKind::CurriculumOffice, "update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0",
         nullptr},
        {UserKind::CurriculumOffice,
         "update VELM_DBASE..rule_subject set subject_name=subject_name where 1=0", nullptr},
        // Configuration, accounts and roles, rooms, the department tree: nobody in a session.
        {UserKind::CurriculumOffice, "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='讀寫' where 1=0",
         "Permission denied: the curriculum office may not change the table VELM_DBASE..SUBJSELE_CONFIG."},
        {UserKind::CurriculumOffice, "update VELMCC_DB..user_data set p_status=p_status where 1=0",
         "user_data"},
        {UserKind::CurriculumOffice, "delete VELMCC_DB..user_role where 1=0", "user_role"},
        {UserKind::SystemUser, "delete VELMCC_DB..user_role_depyear where 1=0", "user_role_depyear"},
        {UserKind::Department, "update VELM_DBASE..SUB_CLASS set NAME=NAME where 1=0", "SUB_CLASS"},
        {UserKind::CurriculumOffice, "update GADEP..RMR_Room_master set room_name=room_name where 1=0",
         "RMR_Room_master"},
        {UserKind::CurriculumOffice, "update ACADEMIC..tbZT_DEPYEAR set dep_name=dep_name where 1=0",
         "tbZT_DEPYEAR"},
        // The shell on a folder may do anything.
        {UserKind::Administrator, "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE=ITEM_VALUE where 1=0",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        engine->setUserKind(c.kind);
        const auto result = engine->execute(QString::fromUtf8(c.sql));
        if (!c.refusal) {
            EXPECT_TRUE(result.ok()) << result.error.toStdString();
            continue;
        }
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.refusal))) << result.error.toStdString();
    }
}

TEST_F(PermissionTest, NoKindChangesTheSchemaAttachesOrUsesPragma) {
    const QString store = QDir(dir.path()).filePath(QStringLiteral("accounts.sqlite"));
    const QStringList statements = {
        QStringLiteral("create table VELM_DBASE..stolen (a int)"),
        QStringLiteral("drop table VELM_DBASE..SUBJSELE_CONFIG"),
        QStringLiteral("alter table VELM_DBASE..SEMESUBJECT add stolen int"),
        QStringLiteral("ATTACH '%1' AS acc").arg(store),
        QStringLiteral("PRAGMA VELMCC_DB.table_info(user_data)"),
        QStringLiteral("select * from VELMCC_DB..account_password"),
    };
    for (UserKind kind : {UserKind::CurriculumOffice, UserKind::SystemUser, UserKind::Department}) {
        engine->setUserKind(kind);
        for (const QString& sql : statements) {
            SCOPED_TRACE(sql.toStdString());
            EXPECT_FALSE(engine->execute(sql).ok());
        }
    }
}

TEST_F(PermissionTest, AStatementPreparedForOneKindIsCheckedAgainForTheNext) {
    const QString sql = QStringLiteral("update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0");
    engine->setUserKind(UserKind::CurriculumOffice);
    ASSERT_TRUE(engine->execute(sql).ok());
    engine->setUserKind(UserKind::Department);
    EXPECT_FALSE(engine->execute(sql).ok()); // not the cached statement of the office
    // The engine's own schema reading still works under a restricted kind.
    QString error;
    EXPECT_TRUE(engine->refreshSchema(&error)) << error.toStdString();
    EXPECT_TRUE(engine->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT")).ok());
}

TEST(WriteRightTest, PerYearTablesBelongToTheOffice) {
    EXPECT_EQ(dudodu::engine::writeRight("VELM_DBASE", "SUBJ_DESG_114"), WriteRight::CurriculumOffice);
    EXPECT_EQ(dudodu::engine::writeRight("velm_dbase", "SEMESUBJ_115_2"), WriteRight::CurriculumOffice);
    EXPECT_EQ(dudodu::engine::writeRight("VELM_DBASE", "SEMESUBJECT"), WriteRight::Editors);
    EXPECT_EQ(dudodu::engine::writeRight("VELM_DBASE", "SUBJ_DESG_114x"), WriteRight::Nobody);
    EXPECT_EQ(dudodu::engine::writeRight("GADEP", "SEMESUBJECT"), WriteRight::Nobody);
}

} // namespace
