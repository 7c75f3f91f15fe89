-- batch --
declare @subject_group int
select @subject_group=rsubj_serno from VELM_DBASE..semesubject where RSUBJ_SERNO=115202834
select rent_no,subject_group from [GADEP].[dbo].[RMR_Rent_master] where subject_group =@subject_group
-- batch --
declare @subject_group int
select @subject_group=rsubj_serno from VELM_DBASE..semesubject where RSUBJ_SERNO=115207172
select rent_no,subject_group from [GADEP].[dbo].[RMR_Rent_master] where subject_group =@subject_group
-- batch --
 select rsubj_serno from VELM_DBase..SEMESUBJECT where SUBJECT_GROUP=115202834  and (subject_group<>RSUBJ_SERNO)
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200001') or (rent_no='115200001')
-- batch --
begin transaction
 insert into GADEP..RMR_Rent_master (rent_no,rent_dept,rent_person,ask_date,con_tel,rem,room_id_no  ,rent_date_week,rent_start_date,rent_end_date,rent_start_time,rent_end_time,room_man,input_date  ,input_seq,rent_ym,sysrem,SUBJECT_GROUP,building_dep_yn,rent_status,email,md_user,status_date) select 115200001,rent_dept ,rent_person,ask_date,con_tel,rem,room_id_no ,rent_date_week ,rent_start_date,rent_end_date,rent_start_time ,rent_end_time ,room_man ,input_date,input_seq,rent_ym,sysrem,115207172,'  ','核准','  ','  ','  ' from GADEP..RMR_Rent_master where rent_no='115263626'
if @@error<>0
begin
   raiserror ('[115207172]無法複製講堂主檔資料。', 16, 1)
   rollback
   return
end
 insert into [GADEP].[dbo].[RMR_Rent_list] (room_id_no,rent_date,rent_time,rent_no)  select room_id_no,rent_date,rent_time,115200001 from   [GADEP].[dbo].[RMR_Rent_list]  where rent_no='115263626'
if @@error<>0
begin
   raiserror ('[115207172]無法複製講堂明細資料。', 16, 1)
   rollback
   return
end
commit transaction
-- batch --
declare @subject_group int
select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=115202834
begin transaction
if not exists (select subject_group from VELM_DBASE..SEMETEACHER where subject_group=115202834)
insert into VELM_DBASE..SEMETEACHER select 115202834,seq,TCHER_NO,TCHER_NAME from VELM_DBASE..SEMETEACHER where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115202834]無法複製教師資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMEOLD_PRESUBJ where subject_group=115202834)
insert into VELM_DBASE..SEMEOLD_PRESUBJ select 115202834,seq, pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115202834]無法複製先修科目資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMEGC_FIELD where subject_group=115202834)
insert into VELM_DBASE..SEMEGC_FIELD select 115202834, seq, gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115202834]無法複製通識領域資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMECLASSROOM where subject_group=115202834)
insert into VELM_DBASE..SEMECLASSROOM select 115202834, room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115202834]無法複製教室、上課時間資料。', 16, 1)
   rollback
   return
end
update VELM_DBASE..semesubject set subject_group=RSUBJ_SERNO where RSUBJ_SERNO=115202834
if @@error<>0
begin
   raiserror ('[115202834]無法拆班。', 16, 1)
   rollback
   return
end
commit transaction
-- batch --
declare @subject_group int
select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=115207172
begin transaction
if not exists (select subject_group from VELM_DBASE..SEMETEACHER where subject_group=115207172)
insert into VELM_DBASE..SEMETEACHER select 115207172,seq,TCHER_NO,TCHER_NAME from VELM_DBASE..SEMETEACHER where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法複製教師資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMEOLD_PRESUBJ where subject_group=115207172)
insert into VELM_DBASE..SEMEOLD_PRESUBJ select 115207172,seq, pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法複製先修科目資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMEGC_FIELD where subject_group=115207172)
insert into VELM_DBASE..SEMEGC_FIELD select 115207172, seq, gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法複製通識領域資料。', 16, 1)
   rollback
   return
end
if not exists (select subject_group from VELM_DBASE..SEMECLASSROOM where subject_group=115207172)
insert into VELM_DBASE..SEMECLASSROOM select 115207172, room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法複製教室、上課時間資料。', 16, 1)
   rollback
   return
end
update VELM_DBASE..semesubject set subject_group=RSUBJ_SERNO where RSUBJ_SERNO=115207172
if @@error<>0
begin
   raiserror ('[115207172]無法拆班。', 16, 1)
   rollback
   return
end
commit transaction
-- batch --
select SUBJECT_GROUP,velm_dbase.dbo.COMB_SUBJECT_ID(subject_group) as COMB_SUBJECT_ID,velm_dbase.dbo.COMB_SNAME(subject_group) as S_NAME,velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP) as TEACHER_LIST,velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP) as CLASSROOM,velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP) as CLASSTIME,velm_dbase.dbo.COMB_STATUS(subject_group) AS STATUS from VELM_DBASE..semesubject where SUBJECT_GROUP in (select subject_group from VELM_DBASE..SEMESUBJECT where year=115 and SEMESTER=2 group by subject_group having count(*) > 1) group by SUBJECT_GROUP,velm_dbase.dbo.COMB_SUBJECT_ID(subject_group),velm_dbase.dbo.COMB_SNAME(subject_group),velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP),velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP),velm_dbase.dbo.COMB_STATUS(subject_group),velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP)
-- batch --
select subject_id+':'+S_NAME, RSUBJ_SERNO from VELM_DBASE..semesubject where year=115 and SEMESTER=2 order by subject_id
