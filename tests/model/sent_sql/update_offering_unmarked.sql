-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
begin transaction
update VELM_DBASE..SEMESUBJECT set DEPYR_CODE='CS__115B1',MUST='選',SUBJ_MODE='0',LIMIT=999,S_NAME='演算法（二）',CREDIT=2.5,HOUR=3,LAB=0,E_NAME='Algorithms -- O''Neil',BELONG='CS__',BELONG_DEPYR_CODE ='CS__115B1',WORK_PLACE='學一',NOTE='note with '' and -- inside',EP_FIELD='',SEME_ENG=2,IsEval=1,SalaryGroup=1,EvalGroup=0,md_date=getdate(),md_userid='office',term_id='0',term='115100077',CRS_DEPYR_CODE='CS__115B1',subj_kind='A',S='T',U='T',I='F' where RSUBJ_SERNO=115200001
if @@error<>0
begin
   raiserror ('[115200001]無法更新開課主檔。', 16, 1)
   rollback
   return
end
delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=115200001
if @@error<>0
begin
   raiserror ('[115200001]無法刪除教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,1234,'O''Neil',1)
if @@error<>0
begin
   raiserror ('[115200001]無法新增教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,-1,'待聘',2)
if @@error<>0
begin
   raiserror ('[115200001]無法新增教師資料。', 16, 1)
   rollback
   return
end
 delete VELM_Dbase..SEMECDIO where RSUBJ_SERNO=115200001
  INSERT INTO [VELM_DBASE].[dbo].[SEMECDIO] (RSUBJ_SERNO,CDIO_NAME,CR_DATE)
 VALUES(115200001
 ,'永續發展課程'
 ,GETDATE() ) 
 delete VELM_Dbase..SEMESUBCDIO where RSUBJ_SERNO=115200001
  INSERT INTO [VELM_DBASE].[dbo].[SEMEsubCDIO] (RSUBJ_SERNO,CDIOSYSNO,CDIO_SUBNAME,CR_DATE,subsysno)
 VALUES(115200001
 ,9
 ,'SDG4 優質教育'
 ,GETDATE()
 ,(select  sysno from VELM_DBASE..SEMECDIOSUBITEM  
 where cdiosubitem='SDG4 優質教育')
  ) 
commit transaction
