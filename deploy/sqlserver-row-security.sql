-- Row boundaries of dudodu's kinds of users on SQL Server, the counterpart of the embedded engine's
-- session triggers (src/engine/RowBoundary.cpp). Run it once as a sysadmin after
-- sqlserver-grants.sql. dudodu-server tells each session of the kinds' logins who it is right after
-- connecting, with read-only keys no batch can change:
--
--   EXEC sp_set_session_context @key=N'dudodu_kind', @value=N'department', @read_only=1  (or system_user, office)
--   EXEC sp_set_session_context @key=N'dudodu_account', @value=N'CS__', @read_only=1
--   EXEC sp_set_session_context @key=N'dudodu_departments', @value=N',CS__,', @read_only=1
--
-- The database users of the department and system-user logins may then change rows of
-- VELM_DBASE only where these policies let them: offerings of their departments while
-- "課程設計資料修改設定" is "讀寫", the rows of those offerings' groups and serials, and course
-- selections only as the delete of an offering moves them (its row is gone first). Other users (the
-- office, administrators) are not bound. Security predicates cannot reach another database, so the
-- rentals in GADEP are guarded by triggers that read VELM_DBASE instead.
--
-- Differences from the embedded engine: a predicate sees the old or the new row, not both, so an
-- update is checked on both sides separately; rows of a group that has no offering left may be
-- changed (the engine allows that only for the group whose offering the same batch deleted).
SET NOCOUNT ON;
GO
USE VELM_DBASE;
GO
IF SCHEMA_ID(N'dudodu_security') IS NULL EXEC (N'CREATE SCHEMA dudodu_security');
GO
IF OBJECT_ID(N'dudodu_security.offering_policy') IS NOT NULL DROP SECURITY POLICY dudodu_security.offering_policy;
IF OBJECT_ID(N'dudodu_security.department_ok') IS NOT NULL DROP FUNCTION dudodu_security.department_ok;
IF OBJECT_ID(N'dudodu_security.group_ok') IS NOT NULL DROP FUNCTION dudodu_security.group_ok;
IF OBJECT_ID(N'dudodu_security.serial_ok') IS NOT NULL DROP FUNCTION dudodu_security.serial_ok;
IF OBJECT_ID(N'dudodu_security.new_offering_ok') IS NOT NULL DROP FUNCTION dudodu_security.new_offering_ok;
IF OBJECT_ID(N'dudodu_security.moved_selection_ok') IS NOT NULL DROP FUNCTION dudodu_security.moved_selection_ok;
GO
-- Whether the session may change a row of department @dep.
CREATE FUNCTION dudodu_security.department_ok(@dep nvarchar(10))
RETURNS TABLE WITH SCHEMABINDING AS RETURN
    SELECT 1 AS ok
    WHERE USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user')
       OR (CHARINDEX(N',' + RTRIM(@dep) + N',', CAST(SESSION_CONTEXT(N'dudodu_departments') AS nvarchar(4000))) > 0
           AND EXISTS (SELECT 1 FROM dbo.SUBJSELE_CONFIG
                       WHERE ITEM_NAME = N'課程設計資料修改設定' AND ITEM_VALUE = N'讀寫'));
GO
-- A new offering: of the session's departments, its own group, created under the session's account.
CREATE FUNCTION dudodu_security.new_offering_ok(@dep nvarchar(10), @serial int, @group int, @creator nvarchar(20))
RETURNS TABLE WITH SCHEMABINDING AS RETURN
    SELECT 1 AS ok
    WHERE USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user')
       OR (EXISTS (SELECT 1 FROM dudodu_security.department_ok(@dep))
           AND @group = @serial
           AND RTRIM(@creator) = CAST(SESSION_CONTEXT(N'dudodu_account') AS nvarchar(20)));
GO
-- Rows of a group: some offering of it may be changed, or it has none left.
CREATE FUNCTION dudodu_security.group_ok(@group int)
RETURNS TABLE WITH SCHEMABINDING AS RETURN
    SELECT 1 AS ok
    WHERE USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user')
       OR EXISTS (SELECT 1 FROM dbo.SEMESUBJECT s CROSS APPLY dudodu_security.department_ok(s.DEPARTMENT)
                  WHERE s.SUBJECT_GROUP = @group)
       OR (@group IS NOT NULL AND NOT EXISTS (SELECT 1 FROM dbo.SEMESUBJECT s WHERE s.SUBJECT_GROUP = @group)
           AND EXISTS (SELECT 1 FROM dbo.SUBJSELE_CONFIG
                       WHERE ITEM_NAME = N'課程設計資料修改設定' AND ITEM_VALUE = N'讀寫'));
GO
CREATE FUNCTION dudodu_security.serial_ok(@serial int)
RETURNS TABLE WITH SCHEMABINDING AS RETURN
    SELECT 1 AS ok
    WHERE USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user')
       OR EXISTS (SELECT 1 FROM dbo.SEMESUBJECT s CROSS APPLY dudodu_security.department_ok(s.DEPARTMENT)
                  WHERE s.RSUBJ_SERNO = @serial)
       OR (NOT EXISTS (SELECT 1 FROM dbo.SEMESUBJECT s WHERE s.RSUBJ_SERNO = @serial)
           AND EXISTS (SELECT 1 FROM dbo.SUBJSELE_CONFIG
                       WHERE ITEM_NAME = N'課程設計資料修改設定' AND ITEM_VALUE = N'讀寫'));
GO
-- Selections move only when their offering is gone (the delete batch removes it first).
CREATE FUNCTION dudodu_security.moved_selection_ok(@serial int, @moving bit)
RETURNS TABLE WITH SCHEMABINDING AS RETURN
    SELECT 1 AS ok
    WHERE USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user')
       OR (@moving = 1 AND NOT EXISTS (SELECT 1 FROM dbo.SEMESUBJECT s WHERE s.RSUBJ_SERNO = @serial)
           AND EXISTS (SELECT 1 FROM dbo.SUBJSELE_CONFIG
                       WHERE ITEM_NAME = N'課程設計資料修改設定' AND ITEM_VALUE = N'讀寫'));
GO
CREATE SECURITY POLICY dudodu_security.offering_policy
    ADD BLOCK PREDICATE dudodu_security.new_offering_ok(DEPARTMENT, RSUBJ_SERNO, SUBJECT_GROUP, cr_userid)
        ON dbo.SEMESUBJECT AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.department_ok(DEPARTMENT) ON dbo.SEMESUBJECT BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.department_ok(DEPARTMENT) ON dbo.SEMESUBJECT AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.department_ok(DEPARTMENT) ON dbo.SEMESUBJECT BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMETEACHER AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMETEACHER BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMETEACHER AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMETEACHER BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMECLASSROOM AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMECLASSROOM BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMECLASSROOM AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMECLASSROOM BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEGC_FIELD AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEGC_FIELD BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEGC_FIELD AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEGC_FIELD BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEOLD_PRESUBJ AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEOLD_PRESUBJ BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEOLD_PRESUBJ AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.group_ok(SUBJECT_GROUP) ON dbo.SEMEOLD_PRESUBJ BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMECDIO AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMECDIO BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMECDIO AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMECDIO BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMESUBCDIO AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMESUBCDIO BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMESUBCDIO AFTER UPDATE,
    ADD BLOCK PREDICATE dudodu_security.serial_ok(RSUBJ_SERNO) ON dbo.SEMESUBCDIO BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.SUBJSELE_CURRENT AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.SUBJSELE_CURRENT BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 1) ON dbo.SUBJSELE_CURRENT BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.SUBJSELE_HISTORY AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.SUBJSELE_HISTORY BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 1) ON dbo.SUBJSELE_HISTORY BEFORE DELETE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 1) ON dbo.filter_sele AFTER INSERT,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.filter_sele BEFORE UPDATE,
    ADD BLOCK PREDICATE dudodu_security.moved_selection_ok(rsubj_serno, 0) ON dbo.filter_sele BEFORE DELETE
    WITH (STATE = ON);
GO
-- The rental triggers of GADEP read the group check as the session's user.
GRANT SELECT ON SCHEMA::dudodu_security TO dudodu_editors;
GO

-- Rentals: a rental is the rows of the offering group that booked it; a rental of no offering
-- (the campus's own bookings) is no editor's.
USE GADEP;
GO
CREATE OR ALTER TRIGGER dbo.dudodu_rental_master_boundary ON dbo.RMR_Rent_master AFTER INSERT, UPDATE, DELETE AS
BEGIN
    SET NOCOUNT ON;
    IF USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user') RETURN;
    IF EXISTS (SELECT 1 FROM (SELECT SUBJECT_GROUP FROM inserted UNION ALL SELECT SUBJECT_GROUP FROM deleted) r
               WHERE NOT EXISTS (SELECT 1 FROM VELM_DBASE.dudodu_security.group_ok(r.SUBJECT_GROUP))
                  OR r.SUBJECT_GROUP IS NULL)
        THROW 50001, N'Permission denied: the rental belongs to no offering of the session''s departments.', 1;
END;
GO
CREATE OR ALTER TRIGGER dbo.dudodu_rental_list_boundary ON dbo.RMR_Rent_list AFTER INSERT, UPDATE, DELETE AS
BEGIN
    SET NOCOUNT ON;
    IF USER_NAME() NOT IN (N'dudodu_department', N'dudodu_system_user') RETURN;
    IF EXISTS (SELECT 1 FROM (SELECT rent_no FROM inserted UNION ALL SELECT rent_no FROM deleted) r
               LEFT JOIN dbo.RMR_Rent_master m ON m.rent_no = r.rent_no
               WHERE m.SUBJECT_GROUP IS NULL
                  OR NOT EXISTS (SELECT 1 FROM VELM_DBASE.dudodu_security.group_ok(m.SUBJECT_GROUP)))
        THROW 50001, N'Permission denied: the rental belongs to no offering of the session''s departments.', 1;
END;
GO
