-- batch --
select subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=115202834
-- batch --
select count(*) from VELM_DBASE..semesubject where subject_group=115202834
-- batch --
declare @subject_group int
select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=115207172
begin transaction
delete VELM_DBASE..SEMECLASSROOM where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法刪除教室、上課時間資料。', 16, 1)
   rollback
   return
end
delete GADEP..RMR_Rent_list where rent_no in (select rent_no from GADEP..RMR_Rent_master where subject_group=@subject_group)
if @@error<>0
begin
   raiserror ('[115207172]無法刪除講堂明細資料。', 16, 1)
   rollback
   return
end
delete GADEP..RMR_Rent_master where subject_group=@subject_group
if @@error<>0
begin
   raiserror ('[115207172]無法刪除講堂主檔資料。', 16, 1)
   rollback
   return
end
update VELM_DBASE..semesubject set subject_group=115202834 where RSUBJ_SERNO=115207172
if @@error<>0
begin
   raiserror ('[115207172]無法更新合班系統碼。', 16, 1)
   rollback
   return
end
commit transaction
-- batch --
select SUBJECT_GROUP,velm_dbase.dbo.COMB_SUBJECT_ID(subject_group) as COMB_SUBJECT_ID,velm_dbase.dbo.COMB_SNAME(subject_group) as S_NAME,velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP) as TEACHER_LIST,velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP) as CLASSROOM,velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP) as CLASSTIME,velm_dbase.dbo.COMB_STATUS(subject_group) AS STATUS from VELM_DBASE..semesubject where SUBJECT_GROUP in (select subject_group from VELM_DBASE..SEMESUBJECT where year=115 and SEMESTER=2 group by subject_group having count(*) > 1) group by SUBJECT_GROUP,velm_dbase.dbo.COMB_SUBJECT_ID(subject_group),velm_dbase.dbo.COMB_SNAME(subject_group),velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP),velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP),velm_dbase.dbo.COMB_STATUS(subject_group),velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP)
-- batch --
select subject_id+':'+S_NAME, RSUBJ_SERNO from VELM_DBASE..semesubject where year=115 and SEMESTER=2 order by subject_id
