-- Login, roles, granted departments and the configuration items read after login. The statements are
-- composed by the client's code: their cases are in test_client_statements.cpp, these are their values.

-- Demo accounts: office (curriculum office) and cssuser (curriculum-system user).
-- @value OFFICE_IDENT = select ident from VELMCC_DB.user_data where u_id='office'
-- @value USER_IDENT = select ident from VELMCC_DB.user_data where u_id='cssuser'
-- @value USER_DEPARTMENTS = select count(*) from VELM_DBASE.SUB_CLASS where DEP_LEVEL in (10,11,20,21) and CLASS_ID in ('CS__','CM__','GC__','TH__')
