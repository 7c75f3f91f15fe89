-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=6 and a.classno=14
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=6 and a.classno=15
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=6 and a.classno=16
-- batch --
select people_num from GADEP..RMR_Room_master  where room_id_no=123
-- batch --
select
 A.SUBJECT_ID,
 A.S_NAME,
 C.SUBJECT_GROUP,
 C.classno, 
 C.weekday,
 C.room_id_no,
 B.TCHER_NO,
 CAST(B.TCHER_NO AS VARCHAR)
 +CAST(C.weekday AS VARCHAR)
 +CAST(C.classno AS VARCHAR)
 from      
  VELM_DBase..SEMESUBJECT   as A INNER JOIN   
  VELM_DBASE..SEMETEACHER  AS B  ON A.SUBJECT_GROUP=B.SUBJECT_GROUP   INNER JOIN   
  VELM_DBASE..SEMECLASSROOM AS C ON A.SUBJECT_GROUP=C.SUBJECT_GROUP  
  where  
      A.YEAR=115
  and A.SEMESTER=2
  and A.status !=1
  AND B.TCHER_NO=10006
  and classno =14
  AND weekday  =6
  AND room_id_no  <>123
  AND RSUBJ_SERNO <>115207779
-- batch --
select
 A.SUBJECT_ID,
 A.S_NAME,
 C.SUBJECT_GROUP,
 C.classno, 
 C.weekday,
 C.room_id_no,
 B.TCHER_NO,
 CAST(B.TCHER_NO AS VARCHAR)
 +CAST(C.weekday AS VARCHAR)
 +CAST(C.classno AS VARCHAR)
 from      
  VELM_DBase..SEMESUBJECT   as A INNER JOIN   
  VELM_DBASE..SEMETEACHER  AS B  ON A.SUBJECT_GROUP=B.SUBJECT_GROUP   INNER JOIN   
  VELM_DBASE..SEMECLASSROOM AS C ON A.SUBJECT_GROUP=C.SUBJECT_GROUP  
  where  
      A.YEAR=115
  and A.SEMESTER=2
  and A.status !=1
  AND B.TCHER_NO=10006
  and classno =15
  AND weekday  =6
  AND room_id_no  <>123
  AND RSUBJ_SERNO <>115207779
-- batch --
select
 A.SUBJECT_ID,
 A.S_NAME,
 C.SUBJECT_GROUP,
 C.classno, 
 C.weekday,
 C.room_id_no,
 B.TCHER_NO,
 CAST(B.TCHER_NO AS VARCHAR)
 +CAST(C.weekday AS VARCHAR)
 +CAST(C.classno AS VARCHAR)
 from      
  VELM_DBase..SEMESUBJECT   as A INNER JOIN   
  VELM_DBASE..SEMETEACHER  AS B  ON A.SUBJECT_GROUP=B.SUBJECT_GROUP   INNER JOIN   
  VELM_DBASE..SEMECLASSROOM AS C ON A.SUBJECT_GROUP=C.SUBJECT_GROUP  
  where  
      A.YEAR=115
  and A.SEMESTER=2
  and A.status !=1
  AND B.TCHER_NO=10006
  and classno =16
  AND weekday  =6
  AND room_id_no  <>123
  AND RSUBJ_SERNO <>115207779
-- batch --
SELECT       SDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=14      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =6      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=15      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =6      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=16      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =6      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
select  SUBJECT_GROUP,subject_id from VELM_DBASE..SEMESUBJECT    where SUBJECT_GROUP=115207779
-- batch --
select md_date, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779
-- batch --
 SELECT  distinct ( select case  A.D_TYPE  when 'G' then B.D_TYPE  else  A.D_TYPE   end D_TYPE from  ACADEMIC..tbZT_DEPYEAR as A inner join  ACADEMIC..tbZT_DEPYEAR as B on A.PARENT=B.DEPYR_ID  WHERE A.DEPYR_CODE='CS__115B1') as D_type FROM VELM_DBASE..SEMESUBJECT
-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200001') or (rent_no='115200001')
-- batch --
begin transaction
update VELM_DBASE..SEMESUBJECT set DEPYR_CODE='CS__115B1',MUST='必',SUBJ_MODE='0',LIMIT=999,S_NAME='人工智慧導論（新）',CREDIT=3,HOUR=3,LAB=0,E_NAME='Practice of Integrated Circuit Design',BELONG='CS__',BELONG_DEPYR_CODE ='CS__115B1',WORK_PLACE='學一',NOTE='',EP_FIELD='',SEME_ENG=2,IsEval=1,SalaryGroup=1,EvalGroup=1,md_date=getdate(),md_userid='office',term_id='0',term='115207779',CRS_DEPYR_CODE='CS__115B1',subj_kind='B',S='',U='',I='' where RSUBJ_SERNO=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法更新開課主檔。', 16, 1)
   rollback
   return
end
delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除教室、上課時間資料。', 16, 1)
   rollback
   return
end
 delete GADEP..RMR_Rent_list where rent_no in(select rent_no from GADEP..RMR_Rent_master where SUBJECT_GROUP=115207779)
 delete GADEP..RMR_Rent_master where SUBJECT_GROUP=115207779
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115207779,123,'電105',6,14,2)
if @@error<>0
begin
   raiserror ('[115207779]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115207779,123,'電105',6,15,2)
if @@error<>0
begin
   raiserror ('[115207779]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115207779,123,'電105',6,16,2)
if @@error<>0
begin
   raiserror ('[115207779]無法更新教室、上課時間資料。', 16, 1)
   rollback
   return
end
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   ('115200001'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,123  ,7  ,'2027-02-22 00:00:00.000'  ,'2027-06-25 00:00:00.000'  ,19  ,22  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115207779  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/27',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/27',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/27',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/06',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/06',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/06',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/13',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/13',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/13',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/20',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/20',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/20',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/27',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/27',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/27',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/03',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/03',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/03',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/10',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/10',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/10',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/17',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/17',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/17',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/24',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/24',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/24',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/01',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/01',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/01',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/08',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/08',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/08',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/15',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/15',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/15',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/22',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/22',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/22',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/29',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/29',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/29',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/05',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/05',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/05',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/12',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/12',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/12',21,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/19',19,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/19',20,'115200001')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/19',21,'115200001')
delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法刪除教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115207779,10006,'謝淑淑',1)
if @@error<>0
begin
   raiserror ('[115207779]無法新增教師資料。', 16, 1)
   rollback
   return
end
 delete VELM_Dbase..SEMECDIO where RSUBJ_SERNO=115207779
  INSERT INTO [VELM_DBASE].[dbo].[SEMECDIO] (RSUBJ_SERNO,CDIO_NAME,CR_DATE)
 VALUES(115207779
 ,'永續發展課程'
 ,GETDATE() ) 
 delete VELM_Dbase..SEMESUBCDIO where RSUBJ_SERNO=115207779
  INSERT INTO [VELM_DBASE].[dbo].[SEMEsubCDIO] (RSUBJ_SERNO,CDIOSYSNO,CDIO_SUBNAME,CR_DATE,subsysno)
 VALUES(115207779
 ,9
 ,'SDG4 優質教育'
 ,GETDATE()
 ,(select  sysno from VELM_DBASE..SEMECDIOSUBITEM  
 where cdiosubitem='SDG4 優質教育')
  ) 
commit transaction
-- batch --
select md_date, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779
