-- batch --
 select   a.SUBJECT_ID,a.S_NAME,a.department, case [status] when '5' then '新生選課' end as [status]  
from VELM_DBASE..SEMESUBJECT as a      
 where year=115 and semester =1 and status=5
order by a.SUBJECT_ID 
