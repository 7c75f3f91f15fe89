-- batch --
SELECT ITEM_VALUE FROM VELM_DBASE..SUBJSELE_CONFIG WHERE ITEM_NAME='課程表程式版本'
-- batch --
SELECT ITEM_VALUE FROM VELM_DBASE..SUBJSELE_CONFIG WHERE ITEM_NAME='課程設計學年'
-- batch --
select ident from VELMCC_DB..user_data where u_id='office'
-- batch --
exec VELMCC_DB..velm_role_query 0,90001
-- batch --
SELECT CLASS_ID+':'+NAME,CLASS_ID FROM VELM_DBASE..SUB_CLASS where DEP_LEVEL in (10,11,20,21) ORDER BY CLASS_ID
