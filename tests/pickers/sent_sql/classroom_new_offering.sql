-- batch --
select distinct bld_name, 1 from GADEP..RMR_Room_master where location= 1
-- batch --
select room_name,room_id_no from GADEP..RMR_Room_master where bld_name='' and location='1' order by room_name
