-- batch --
select DEP_CODE from ACADEMIC..tbZT_DEPYEAR where depyr_code='CS__115B1'
-- batch --
SELECT        COUNT(*),YEAR,SEMESTER,subject_id+S_NAME as S_NAME  FROM VELM_DBASE..SEMESUBJECT WHERE substring(SUBJECT_ID,1,8)='CS__2010'group by  YEAR,SEMESTER,S_NAME,subject_id 
-- batch --
begin transaction
UPDATE VELM_DBASE..SEMESUBJECT SET SUBJECT_ID='CS__2010B',SUBJECT_ID_SEC='CS__2010B' WHERE RSUBJ_SERNO=115232692
if @@rowcount=0
begin
  raiserror ('無法更改科目代碼CS__2010B', 16, 1)
  rollback transaction
  return 
end
UPDATE VELM_DBASE..SUBJ_DESG_101 SET SUBJ_CODE='CS__2010B'
WHERE (SUBJ_CODE='CS__2010A') AND (DEP_ID='CS__')
if @@rowcount=0
begin
UPDATE VELM_DBASE..SUBJ_DESG_101 SET SUBJ_CODE='CS__2010B'
WHERE (SUBJ_CODE='CS__2010A') AND (DEP_ID='CS__')
if @@rowcount=0
begin
  raiserror ('科目代碼「CS__2010A」在課規101年課規中並不存在，無法回存。', 16, 1)
  rollback transaction
  return
end
end
commit transaction
