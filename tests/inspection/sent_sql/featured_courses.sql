-- batch --
 select  distinct a.rsubj_serno, a.SUBJECT_ID,a.S_NAME,a.CREDIT,  
[VELM_DBASE].[dbo].[SUBJECT_CDIO_List](a.RSUBJ_SERNO) as GG  
 ,velm_dbase.[dbo].[SUBJECT_TEACHER_List] (a.SUBJECT_GROUP) AS tcher_name 
  ,STRING_AGG(e.CDIOITEM+':'+d.cdio_subname,'/') as subname, 
 g.DEP_NAME+f.DEP_NAME+case f.D_TYPE when 'B' then '(學)' when 'M' then '(碩)' when 'P' then '(博)'  end as depname,  
	   a.SUBJECT_GROUP       
 from VELM_DBASE..SEMESUBJECT as a inner join     
(select distinct RSUBJ_SERNO from [VELM_DBASE].[dbo].[SEMECDIO]) as b on a.RSUBJ_SERNO =b.RSUBJ_SERNO   
  left outer join VELM_DBASE..SEMESUBCDIO as d on d.RSUBJ_SERNO=a.RSUBJ_SERNO 
 left outer join VELM_DBASE..SEMECDIOITEM as e on  e.SYSNO=d.CDIOSYSNO 
	 inner join ACADEMIC..tbZT_DEPYEAR as f on  a.DEPYR_CODE= f.DEPYR_CODE 
	 inner join ACADEMIC..tbZT_DEPYEAR as g on  g.DEPYR_ID= f.PARENT    
where a.year=115 and a.semester =2  
 GROUP BY a.SUBJECT_GROUP,    
         a.rsubj_serno,  
         a.SUBJECT_ID, 
         a.S_NAME,a.CREDIT,   
		 g.DEP_NAME,  
		 f.DEP_NAME, 
		 f.D_TYPE,   
		 a.SUBJECT_GROUP 
order by a.SUBJECT_ID 
