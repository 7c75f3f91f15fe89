-- batch --
select count(*) from VELM_DBASE..SUBJSELE_HISTORY where sub_score<>'' and rsubj_serno=115207779
-- batch --
select count(*) from VELM_DBASE..SUBJSELE_CURRENT where sub_score<>'' and rsubj_serno=115207779
-- batch --
select count(*) from VELM_DBASE..SUBJSELE_CURRENT where  rsubj_serno=115207779
-- batch --
select count(*) from VELM_DBASE..SUBJSELE_HISTORY where  rsubj_serno=115207779
-- batch --
select md_date, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779
-- batch --
begin transaction
delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779
if @@error<>0
begin
   raiserror ('無法新增開課記錄。', 16, 1)
   rollback
   return
end
if not exists (select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=115207779)
begin
delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除教室、上課時間資料。', 16, 1)
   rollback
   return
end
 delete GADEP..RMR_Rent_LIST where rent_no in (select distinct rent_no from GADEP..RMR_Rent_master where subject_group =115207779)
if @@error<>0
begin
   raiserror ('[115207779]無法刪除講堂明細資料。', 16, 1)
   rollback
   return
end
 delete  GADEP..RMR_Rent_master where  SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除講堂主檔資料。', 16, 1)
   rollback
   return
end
delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除教師資料。', 16, 1)
   rollback
   return
end
delete VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除通識領域資料。', 16, 1)
   rollback
   return
end
end
 delete VELM_DBASE..SEMECDIO  where  RSUBJ_SERNO=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除特色課程資料。', 16, 1)
   rollback
   return
end
if (select count(*) from velm_dbase..subjsele_history) > 0
begin
insert into velm_dbase..filter_sele (year,section,rsele_serno,student_id,subject_id,rsubj_serno,sorder,filt_comment,insert_datetime)
select year,semester,rsele_serno,student_id,subject_id,rsubj_serno,sorder,'開課刪除',getdate()
from velm_dbase..subjsele_history se where rsubj_serno=115207779
if @@error<>0
begin
   raiserror ('無法搬動HISTORY選課記錄。', 16, 1)
   rollback
   return
end
delete from velm_dbase..subjsele_history where rsubj_serno=115207779
if @@error<>0
begin
   raiserror ('無法刪除HISTORY選課記錄。', 16, 1)
   rollback
   return
end
end
if (select count(*) from velm_dbase..subjsele_current) > 0
begin
insert into velm_dbase..filter_sele (year,section  ,rsele_serno,student_id,subject_id,rsubj_serno,sorder,filt_comment,insert_datetime)
select year,semester,rsele_serno,student_id,subject_id,rsubj_serno,sorder,'開課刪除',getdate()
from velm_dbase..subjsele_current se where rsubj_serno=115207779
if @@error<>0
begin
   raiserror ('無法搬動CURRENT選課記錄。', 16, 1)
   rollback
   return
end
delete from velm_dbase..subjsele_current where rsubj_serno=115207779
if @@error<>0
begin
   raiserror ('無法刪除CURRENT選課記錄。', 16, 1)
   rollback
   return
end
end
commit transaction
