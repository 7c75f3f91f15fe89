-- batch --
select DEP_CODE from ACADEMIC..tbZT_DEPYEAR where depyr_code='CS__115B1'
-- batch --
begin transaction
update VELM_DBASE..SEMESUBJECT SET SUBJECT_ID='CS__1004AB',SUBJECT_ID_SEC='CS__1004AB'
where RSUBJ_SERNO=115207779
if @@rowcount=0
begin
  raiserror ('無法更新科目代碼', 16, 1)
  rollback transaction
  return 
end;
declare @cross_year int, @subject_id char(10)
select @cross_year=crossyear_flag, @subject_id=subject_id from VELM_DBASE..rule_subject where subject_sysno=100032
if @cross_year = 1
begin
   update VELM_DBASE..rule_subject set subject_id='CS__1004B'
   where substring(subject_id,1,8)=substring(@subject_id,1,8)
   if @@rowcount=0
   begin
     raiserror ('科目代碼在學程化課規中並不存在，無法回存。', 16, 1)
     rollback transaction
     return
   end
   update ACADEMIC..tb_Offset_SUBJECT set subject_id1='CS__1004B'
   where substring(subject_id1,1,8)=substring(@subject_id,1,8)
   if @@error!=0
   begin
     raiserror ('科目代碼在 Academic..tb_Offset_SUBJECT 並不存在，無法回存。', 16, 1)
     rollback transaction
     return
   end
end
else
begin
   update VELM_DBASE..rule_subject set subject_id='CS__1004B'
   where subject_sysno=100032
   if @@rowcount=0
   begin
     raiserror ('科目代碼在學程化課規中並不存在，無法回存。', 16, 1)
     rollback transaction
     return
   end
end
commit transaction
