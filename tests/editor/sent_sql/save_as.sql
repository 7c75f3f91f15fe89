-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=5 and a.classno=7
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=5 and a.classno=8
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>115207779 and a.room_id_no=123 and a.weekday=5 and a.classno=9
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
  and classno =7
  AND weekday  =5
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
  and classno =8
  AND weekday  =5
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
  and classno =9
  AND weekday  =5
  AND room_id_no  <>123
  AND RSUBJ_SERNO <>115207779
-- batch --
SELECT       SDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=7      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =5      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=8      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =5      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=123      and B.rent_time-5=9      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =5      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
select  SUBJECT_GROUP,subject_id from VELM_DBASE..SEMESUBJECT    where SUBJECT_GROUP=115207779
-- batch --
SELECT YEAR,semester,s_name FROM VELM_DBASE..SEMESUBJECT WHERE substring(SUBJECT_ID,1,8)='CS__9002'
-- batch --
 SELECT  distinct ( select case  A.D_TYPE  when 'G' then B.D_TYPE  else  A.D_TYPE   end D_TYPE from  ACADEMIC..tbZT_DEPYEAR as A inner join  ACADEMIC..tbZT_DEPYEAR as B on A.PARENT=B.DEPYR_ID  WHERE A.DEPYR_CODE='CS__115B1') as D_type FROM VELM_DBASE..SEMESUBJECT
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=-1 order by seq
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=0 order by seq
-- batch --
select pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where SUBJECT_GROUP=0 order by seq
-- batch --
select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID='CS__9002A' and year=115 and semester=2 group by B.NAME
-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
select count(*) from VELM_DBASE..SEMESUBJECT where (RSUBJ_SERNO=115200001) or (SUBJECT_GROUP=115200001)
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200002') or (rent_no='115200002')
-- batch --
begin transaction
insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,DEPARTMENT,MUST,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,SUBJECT_SYSNO,PROGRAM_ID,PRE_DEPYRCODE,IsEval,status,IsExpand,fromyear,fromdep,salarygroup,evalgroup,cr_date,cr_userid,term_id,term,CRS_DEPYR_CODE,SUBJECT_ID_SEC,rule_rel,subj_kind,S,U,I) values(115200001,115200001,'CS__115B1','CS__9002A','CS__','必',115,2,'0',999,'積體電路設計實務',3,3,0,'Practice of Integrated Circuit Design','CS__','CS__115B1','學一','','',2,100032,24,'CS__115B1',1,2,2,115,'CS__',1,1,getdate(),'office','0','115200001','CS__115B1','CS__90020','322','B','','','')
if @@error<>0
begin
   raiserror ('[CS__9002A]無法新增課主檔。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,10006,'謝淑淑',1)
if @@error<>0
begin
   raiserror ('[CS__9002A] 無法新增教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,123,'電105',5,7,2)
if @@error<>0
begin
   raiserror ('[CS__9002A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,123,'電105',5,8,2)
if @@error<>0
begin
   raiserror ('[CS__9002A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,123,'電105',5,9,2)
if @@error<>0
begin
   raiserror ('[CS__9002A]無法新增教室、上課時間資料。', 16, 1)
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
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   ('115200002'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,123  ,6  ,'2027-02-22 00:00:00.000'  ,'2027-06-25 00:00:00.000'  ,12  ,15  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/26',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/26',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/02/26',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/05',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/05',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/05',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/12',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/12',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/12',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/19',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/19',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/19',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/26',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/26',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/03/26',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/02',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/02',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/02',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/09',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/09',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/09',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/16',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/16',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/16',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/23',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/23',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/23',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/30',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/30',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/04/30',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/07',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/07',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/07',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/14',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/14',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/14',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/21',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/21',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/21',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/28',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/28',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/05/28',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/04',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/04',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/04',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/11',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/11',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/11',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/18',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/18',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/18',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/25',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/25',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(123,'2027/06/25',14,'115200002')
commit transaction
