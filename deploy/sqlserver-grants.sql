-- Permissions of dudodu's kinds of users on SQL Server: the same table rights as the embedded
-- engine's authorizer (src/engine/Authorizer.cpp). Run it once as a sysadmin, after the four
-- databases exist, then give dudodu-server one login per kind:
--
--   [database]
--   backend=odbc
--   odbc=...;UID=dudodu_department_login;PWD=...       (reads the login rules)
--   odbc_office=...;UID=dudodu_office_login;PWD=...
--   odbc_system_user=...;UID=dudodu_system_user_login;PWD=...
--   odbc_department=...;UID=dudodu_department_login;PWD=...
--
-- Replace the three passwords below before running it. Reading stays open to every kind; writing
-- goes by table; no kind may change the schema (no role here holds ALTER, CREATE or CONTROL).
-- Tables created later (SUBJ_DESG_<year>, SEMESUBJ_<year>_<semester>) need the office's grants
-- repeated for them (see the end of this script).
SET NOCOUNT ON;
GO

IF SUSER_ID(N'dudodu_office_login') IS NULL
    CREATE LOGIN dudodu_office_login WITH PASSWORD = N'change-me-office', CHECK_POLICY = ON;
IF SUSER_ID(N'dudodu_system_user_login') IS NULL
    CREATE LOGIN dudodu_system_user_login WITH PASSWORD = N'change-me-system-user', CHECK_POLICY = ON;
IF SUSER_ID(N'dudodu_department_login') IS NULL
    CREATE LOGIN dudodu_department_login WITH PASSWORD = N'change-me-department', CHECK_POLICY = ON;
GO

-- In each database: one user per login, one role per kind, reading for all of them.
DECLARE @db sysname, @sql nvarchar(max);
DECLARE dbs CURSOR LOCAL FAST_FORWARD FOR
    SELECT name FROM (VALUES (N'VELM_DBASE'), (N'VELMCC_DB'), (N'GADEP'), (N'ACADEMIC')) AS d(name);
OPEN dbs;
FETCH NEXT FROM dbs INTO @db;
WHILE @@FETCH_STATUS = 0
BEGIN
    SET @sql = N'USE ' + QUOTENAME(@db) + N';
IF USER_ID(N''dudodu_office'') IS NULL CREATE USER dudodu_office FOR LOGIN dudodu_office_login;
IF USER_ID(N''dudodu_system_user'') IS NULL CREATE USER dudodu_system_user FOR LOGIN dudodu_system_user_login;
IF USER_ID(N''dudodu_department'') IS NULL CREATE USER dudodu_department FOR LOGIN dudodu_department_login;
IF DATABASE_PRINCIPAL_ID(N''dudodu_editors'') IS NULL CREATE ROLE dudodu_editors;
IF DATABASE_PRINCIPAL_ID(N''dudodu_office_role'') IS NULL CREATE ROLE dudodu_office_role;
ALTER ROLE db_datareader ADD MEMBER dudodu_office;
ALTER ROLE db_datareader ADD MEMBER dudodu_system_user;
ALTER ROLE db_datareader ADD MEMBER dudodu_department;
ALTER ROLE dudodu_editors ADD MEMBER dudodu_office;
ALTER ROLE dudodu_editors ADD MEMBER dudodu_system_user;
ALTER ROLE dudodu_editors ADD MEMBER dudodu_department;
ALTER ROLE dudodu_office_role ADD MEMBER dudodu_office;
GRANT EXECUTE TO dudodu_editors;  -- the role procedures and the list functions';
    EXEC sys.sp_executesql @sql;
    FETCH NEXT FROM dbs INTO @db;
END;
CLOSE dbs;
DEALLOCATE dbs;
GO

-- Offerings with their child rows, rentals, moved course selections: every editing user.
USE VELM_DBASE;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMESUBJECT TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMETEACHER TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMECLASSROOM TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMEGC_FIELD TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMEOLD_PRESUBJ TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMECDIO TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMESUBCDIO TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.filter_sele TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SUBJSELE_CURRENT TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.SUBJSELE_HISTORY TO dudodu_editors;
-- Code tables, featured-course items, curriculum rules, group texts: the curriculum office.
GRANT INSERT, UPDATE, DELETE ON dbo.SEMESUBJECT_GROUP TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMECDIOITEM TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMECDIOSUBITEM TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMESALARYGROUP TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.SEMEEVALGROUP TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.rule_subject TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.rule_program_basic TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.rule_program_relation TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.rule_general_sphere TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.rule_subject_sphere TO dudodu_office_role;
GRANT INSERT, UPDATE, DELETE ON dbo.seme_sui_basic TO dudodu_office_role;
-- Configuration (SUBJSELE_CONFIG), units (SUB_CLASS), teachers (dn_tcher_mnger): nobody.
DENY INSERT, UPDATE, DELETE ON dbo.SUBJSELE_CONFIG TO dudodu_editors;
GO

-- The per-year and per-semester tables that exist now.
DECLARE @sql nvarchar(max) = N'';
SELECT @sql += N'GRANT INSERT, UPDATE, DELETE ON dbo.' + QUOTENAME(name) + N' TO dudodu_office_role;'
FROM sys.tables
WHERE name LIKE N'SUBJ[_]DESG[_][0-9]%' OR name LIKE N'SEMESUBJ[_][0-9]%[_][0-9]%';
EXEC sys.sp_executesql @sql;
GO

USE GADEP;
GRANT INSERT, UPDATE, DELETE ON dbo.RMR_Rent_master TO dudodu_editors;
GRANT INSERT, UPDATE, DELETE ON dbo.RMR_Rent_list TO dudodu_editors;
-- RMR_YEARSEME and RMR_Room_master: nobody.
GO

USE ACADEMIC;
GRANT INSERT, UPDATE, DELETE ON dbo.tb_Offset_SUBJECT TO dudodu_office_role;
-- The department-year tree: nobody.
GO

-- VELMCC_DB (user_data, roles, granted departments): reading and the role procedures only.
