-- batch --
select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID='CS__3001A' and year=115 and semester=2 group by B.NAME
-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
select count(*) from VELM_DBASE..SEMESUBJECT where (RSUBJ_SERNO=115200001) or (SUBJECT_GROUP=115200001)
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200002') or (rent_no='115200002')
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200003') or (rent_no='115200003')
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200004') or (rent_no='115200004')
-- batch --
begin transaction
insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,DEPARTMENT,MUST,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,SUBJECT_SYSNO,PROGRAM_ID,PRE_DEPYRCODE,IsEval,status,IsExpand,fromyear,fromdep,salarygroup,evalgroup,cr_date,cr_userid,term_id,term,CRS_DEPYR_CODE,SUBJECT_ID_SEC,rule_rel,subj_kind,S,U,I) values(115200001,115200001,'CS__115B1','CS__3001A','CS__','選',115,2,'0',999,'O''Neil的''演算法''',2.5,3,0,'Algorithms -- O''Neil','CS__','CS__115B1','學一','note with '' and -- inside','',2,-1,-1,'',1,2,2,0,'',1,0,getdate(),'office','0','115200001','CS__115B1','CS__30010','0','A','T','T','F')
if @@error<>0
begin
   raiserror ('[CS__3001A]無法新增課主檔。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,1234,'O''Neil',1)
if @@error<>0
begin
   raiserror ('[CS__3001A] 無法新增教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,-1,'待聘',2)
if @@error<>0
begin
   raiserror ('[CS__3001A] 無法新增教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP,seq,pre_subject_name) values(115200001,0,'資料結構')
if @@error<>0
begin
   raiserror ('[CS__3001A] 無法新增舊課規先修科目。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP,seq,gc_code,gc_field) values(115200001,1,'1','人文與藝術')
if @@error<>0
begin
   raiserror ('[115200001]無法新增通識領域。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,7,1)
if @@error<>0
begin
   raiserror ('[CS__3001A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,8,1)
if @@error<>0
begin
   raiserror ('[CS__3001A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,10,1)
if @@error<>0
begin
   raiserror ('[CS__3001A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,202,'二教202',7,2,2)
if @@error<>0
begin
   raiserror ('[CS__3001A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
  INSERT INTO [VELM_DBASE].[dbo].[SEMECDIO] (RSUBJ_SERNO,CDIO_NAME,CR_DATE)
 VALUES(115200001
 ,'永續發展課程'
 ,GETDATE() ) 
  INSERT INTO [VELM_DBASE].[dbo].[SEMESUBCDIO] (RSUBJ_SERNO,CDIOSYSNO,CDIO_SUBNAME,CR_DATE,subsysno)
 VALUES(115200001
 ,9
 ,'SDG4 優質教育'
 ,GETDATE() 
 ,(select  sysno from VELM_DBASE..SEMECDIOSUBITEM  
 where cdiosubitem='SDG4 優質教育')
 ) 
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   ('115200002'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,101  ,4  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,12  ,14  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',13,'115200002')
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   ('115200003'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,101  ,4  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,15  ,16  ,'qv'  ,GETDATE()  ,2  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',15,'115200003')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',15,'115200003')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',15,'115200003')
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   ('115200004'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,202  ,1  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,7  ,8  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(202,'2027/02/21',7,'115200004')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(202,'2027/02/28',7,'115200004')
commit transaction
