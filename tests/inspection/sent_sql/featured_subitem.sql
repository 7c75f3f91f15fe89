-- batch --
select sysno,cdioitem from velm_dbase..semecdioitem 
-- batch --
insert into VELM_DBASE..semecdiosubitem  (cdiosysno,cdiosubitem) values(9,'SDG18 測試''子項目')
-- batch --
select sysno,cdiosubitem from velm_dbase..semecdiosubitem 
-- batch --
update VELM_DBASE..semecdiosubitem  set cdiosubitem='SDG18 測試子項目'where sysno='18'
-- batch --
select sysno,cdiosubitem from velm_dbase..semecdiosubitem 
-- batch --
delete VELM_DBASE..semecdiosubitem where sysno='18'
-- batch --
select sysno,cdiosubitem from velm_dbase..semecdiosubitem 
