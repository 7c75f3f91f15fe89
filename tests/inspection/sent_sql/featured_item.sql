-- batch --
insert into VELM_DBASE..semecdioitem  (cdioitem,cdio_status) values('校外''實作課程',1)
-- batch --
select sysno,cdioitem from velm_dbase..semecdioitem 
-- batch --
update VELM_DBASE..semecdioitem  set cdioitem='校外實作課程'where sysno='11'
-- batch --
select sysno,cdioitem from velm_dbase..semecdioitem 
-- batch --
delete VELM_DBASE..semecdioitem where sysno='11'
-- batch --
select sysno,cdioitem from velm_dbase..semecdioitem 
