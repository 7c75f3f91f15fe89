-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200101') or (rent_no='115200101')
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200102') or (rent_no='115200102')
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200103') or (rent_no='115200103')
-- batch --
begin transaction
update VELM_DBASE..SEMESUBJECT set DEPYR_CODE='CS__115B1',MUST='選',SUBJ_MODE='0',LIMIT=999,S_NAME='演算法（二）',CREDIT=2.5,HOUR=3,LAB=0,E_NAME='Algorithms -- O''Neil',BELONG='CS__',BELONG_DEPYR_CODE ='CS__115B1',WORK_PLACE='學一',NOTE='note with '' and -- inside',EP_FIELD='',SEME_ENG=2,IsEval=1,SalaryGroup=1,EvalGroup=0,md_date=getdate(),md_userid='office',term_id='0',term='115100077',CRS_DEPYR_CODE='CS__115B1',subj_kind='A',S='T',U='T',I='F' where RSUBJ_SERNO=115200001
if @@error<>0
begin
   raiserror ('[115200001]無法更新開課主檔。', 16, 1)
   rollback
   return
end
delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115200001
if @@error<>0
begin
   raiserror ('[115200001]無法刪除教室、上課時間資料。', 16, 1)
   rollback
   return
end
 delete GADEP..RMR_Rent_list where rent_no in(select rent_no from GADEP..RMR_Rent_master where SUBJECT_GROUP=115200001)
 delete GADEP..RMR_Rent_master where SUBJECT_GROUP=115200001
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,7,1)
if @@error<>0
begin
   raiserror ('[115200001]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,8,1)
if @@error<>0
begin
   raiserror ('[115200001]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,101,'綜101',3,10,1)
if @@error<>0
begin
   raiserror ('[115200001]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   ('115200101'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,101  ,4  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,12  ,14  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',12,'115200101')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',13,'115200101')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',12,'115200101')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',13,'115200101')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',12,'115200101')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',13,'115200101')
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   ('115200102'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,101  ,4  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,15  ,16  ,'qv'  ,GETDATE()  ,2  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/17',15,'115200102')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/02/24',15,'115200102')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(101,'2027/03/03',15,'115200102')
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,202,'二教202',1,2,2)
if @@error<>0
begin
   raiserror ('[115200001]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   ('115200103'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,202  ,2  ,'2027-02-17 00:00:00.000'  ,'2027-03-03 00:00:00.000'  ,7  ,8  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(202,'2027/02/22',7,'115200103')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(202,'2027/03/01',7,'115200103')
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
delete VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115200001
if @@error<>0
begin
   raiserror ('[115200001]無法刪除通識領域資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP,seq,gc_code,gc_field) values(115200001,0,'1','人文與藝術')
if @@error<>0
begin
   raiserror ('[115200001]無法新增通識領域資料。', 16, 1)
   rollback
   return
end
commit transaction
