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
select md_date, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779
-- batch --
 SELECT  distinct ( select case  A.D_TYPE  when 'G' then B.D_TYPE  else  A.D_TYPE   end D_TYPE from  ACADEMIC..tbZT_DEPYEAR as A inner join  ACADEMIC..tbZT_DEPYEAR as B on A.PARENT=B.DEPYR_ID  WHERE A.DEPYR_CODE='CS__115B1') as D_type FROM VELM_DBASE..SEMESUBJECT
-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
begin transaction
update VELM_DBASE..SEMESUBJECT set DEPYR_CODE='CS__115B1',MUST='必',SUBJ_MODE='0',LIMIT=999,S_NAME='人工智慧導論（新）',CREDIT=3,HOUR=3,LAB=0,E_NAME='Practice of Integrated Circuit Design',BELONG='CS__',BELONG_DEPYR_CODE ='CS__115B1',WORK_PLACE='學一',NOTE='',EP_FIELD='',SEME_ENG=2,IsEval=1,SalaryGroup=1,EvalGroup=1,md_date=getdate(),md_userid='office',term_id='0',term='115207779',CRS_DEPYR_CODE='CS__115B1',subj_kind='B',S='',U='',I='' where RSUBJ_SERNO=115207779
if @@error<>0
begin
   raiserror ('[115207779]無法更新開課主檔。', 16, 1)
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
