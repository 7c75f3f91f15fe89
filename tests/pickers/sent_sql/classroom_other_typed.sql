-- batch --
select distinct bld_name, 1 from GADEP..RMR_Room_master where bld_name='其他'
