-- batch --
 select   a.SUBJECT_ID,a.S_NAME,a.department, S,U,I  
from VELM_DBASE..SEMESUBJECT as a      
 where year=115 and semester =2 and isnull(S,'')<>'' and isnull(U,'')<>''and isnull(I,'')<>''  and status>1  
order by a.SUBJECT_ID 
