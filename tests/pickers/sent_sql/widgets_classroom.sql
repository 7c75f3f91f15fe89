-- batch --
select distinct bld_name, 1 from GADEP..RMR_Room_master where location= 1
-- batch --
select room_name,room_id_no from GADEP..RMR_Room_master where bld_name='' and location='1' order by room_name
-- batch --
select room_name,room_id_no from GADEP..RMR_Room_master where bld_name='教育館' and location='1' order by room_name
-- batch --
select room_name,room_id_no from GADEP..RMR_Room_master where bld_name='綜合教學館' and location='1' order by room_name
-- batch --
select a.weekday, a.classno, b.SUBJECT_GROUP, b.SUBJECT_ID, b.S_NAME, t.TCHER_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) left join VELM_DBASE..SEMETEACHER t on (t.SUBJECT_GROUP=a.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=101 order by a.weekday, a.classno, b.SUBJECT_ID, b.SUBJECT_GROUP, t.seq
