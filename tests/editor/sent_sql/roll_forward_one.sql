-- batch --
select SUBJECT_ID from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2
-- batch --
SELECT RSUBJ_SERNO,SUBJECT_GROUP, DEPYR_CODE, SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,isnull(program_id,-1) as program_id, isnull(SUBJECT_SYSNO,-1) as SUBJECT_SYSNO,PRE_DEPYRCODE,IsEval,status, IsExpand, isnull(FromYear,0) as FromYear, isnull(FromDEP,'') as FromDEP, isnull(salarygroup, 0) as salarygroup, isnull(evalgroup, 0) as evalgroup,CRS_DEPYR_CODE,Term_id,TERM,SUBJECT_ID_SEC,rule_rel,SUBJ_KIND  FROM VELM_DBASE..SEMESUBJECT
where DEPARTMENT='CS__'
 and YEAR=114 and SEMESTER=2
ORDER BY SUBSTRING(WORK_PLACE,1,1) DESC,SUBSTRING(WORK_PLACE,2,100),subject_id
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114260015 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114260015 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100033 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100033 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114279062 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114279062 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100042 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100042 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114237829 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114237829 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100045 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100045 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114207314 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114207314 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100046 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100046 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114208552 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114208552 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100055 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100055 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114233529 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114233529 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100056 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100056 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114233972 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114233972 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100057 and depyr_code='CS__114M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100057 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114225880 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114225880 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100032 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100032 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114297916 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114297916 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100035 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100035 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114265679 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114265679 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100040 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100040 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114262586 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114262586 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100048 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100048 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114250106 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114250106 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100010 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100010 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114208401 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114208401 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100039 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100039 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114256418 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114256418 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100044 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100044 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114223709 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114223709 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100054 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100054 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114284931 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114284931 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100036 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100036 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114246794 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114246794 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100037 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100037 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114297254 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114297254 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100041 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100041 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114240693 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114240693 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100047 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100047 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114207004 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114207004 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100052 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100052 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114205056 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114205056 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100053 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100053 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114236875 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114236875 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100038 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100038 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114254190 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114254190 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100031 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100031 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114241698 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114241698 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100034 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100034 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114216444 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114216444 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100043 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100043 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114238856 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114238856 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100050 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100050 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114233232 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114233232 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100051 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100051 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=114228440 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=114228440 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100058 and depyr_code='CS__114P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100058 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>0 and a.room_id_no=110 and a.weekday=3 and a.classno=7
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>0 and a.room_id_no=110 and a.weekday=3 and a.classno=8
-- batch --
select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=115 and b.semester=2 and b.status<>1 and a.subject_group<>0 and a.room_id_no=110 and a.weekday=3 and a.classno=9
-- batch --
select people_num from GADEP..RMR_Room_master  where room_id_no=110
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
  AND B.TCHER_NO=10007
  and classno =7
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =8
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =9
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =7
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =8
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =9
  AND weekday  =3
  AND room_id_no  <>110
-- batch --
SELECT       SDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2
-- batch --
select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID='CS__1004A' and year=115 and semester=2 group by B.NAME
-- batch --
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]
-- batch --
select RSUBJ_SERNO,CDIO_NAME,CR_DATE from VELM_DBASE..SEMECDIO where RSUBJ_SERNO='114225880'
-- batch --
select RSUBJ_SERNO,CDIO_subNAME,CR_DATE from VELM_DBASE..SEMEsubCDIO where RSUBJ_SERNO='114225880'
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
  AND B.TCHER_NO=10007
  and classno =7
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =8
  AND weekday  =3
  AND room_id_no  <>110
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
  AND B.TCHER_NO=10007
  and classno =9
  AND weekday  =3
  AND room_id_no  <>110
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=110      and B.rent_time-5=7      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =3      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=110      and B.rent_time-5=8      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =3      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday , B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 ,B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on A.room_id_no=C.room_id_no where A.room_id_no=110      and B.rent_time-5=9      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消'       and ( DatePart(weekday , B.rent_date)-1) =3      and B.rent_date BETWEEN 
  (SELECT  
       SDATE  
  FROM [GADEP].[dbo].[RMR_YEARSEME]   
  where  YEAR=115 and SEME=2) 
 AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  YEAR=115 and SEME=2 )    order by rent_DATE
-- batch --
select count(*) from VELM_DBASE..SEMESUBJECT where (RSUBJ_SERNO=115200001) or (SUBJECT_GROUP=115200001)
-- batch --
select count(*) from GADEP..RMR_Rent_master where (rent_no='115200002') or (rent_no='115200002')
-- batch --
begin transaction
insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,DEPARTMENT,MUST,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,SUBJECT_SYSNO,PROGRAM_ID,PRE_DEPYRCODE,IsEval,status,IsExpand,fromyear,fromdep,salarygroup,evalgroup,cr_date,cr_userid,term_id,term,CRS_DEPYR_CODE,SUBJECT_ID_SEC,rule_rel,subj_kind,S,U,I) values(115200001,115200001,'CS__114B1','CS__1004A','CS__','必',115,2,'3',80,'積體電路設計實務',3,3,0,'Practice of Integrated Circuit Design','CS__','CS__114B1','學一','第一次上課請攜帶講義','',2,100032,2,'CS__114B1',1,2,2,114,'CS__',1,1,getdate(),'CS__','0','115200001','CS__114B1','CS__10040','22','B','','','')
if @@error<>0
begin
   raiserror ('[CS__1004A]無法新增課主檔。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(115200001,10007,'趙俊晴',1)
if @@error<>0
begin
   raiserror ('[CS__1004A] 無法新增教師資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,110,'二教101',3,7,2)
if @@error<>0
begin
   raiserror ('[CS__1004A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,110,'二教101',3,8,2)
if @@error<>0
begin
   raiserror ('[CS__1004A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(115200001,110,'二教101',3,9,2)
if @@error<>0
begin
   raiserror ('[CS__1004A]無法新增教室、上課時間資料。', 16, 1)
   rollback
   return
end
  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ,[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   ,[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   ,[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   ('115200002'  ,'課務組'  ,'課表'  , GETDATE()  ,'2124'  ,'課表轉檔'  ,110  ,4  ,'2027-02-22 00:00:00.000'  ,'2027-06-25 00:00:00.000'  ,12  ,15  ,'qv'  ,GETDATE()  ,1  ,'1152'  ,'1152課表'  ,115200001  ,'核准')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/02/24',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/02/24',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/02/24',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/03',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/03',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/03',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/10',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/10',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/10',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/17',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/17',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/17',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/24',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/24',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/24',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/31',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/31',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/03/31',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/07',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/07',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/07',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/14',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/14',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/14',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/21',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/21',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/21',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/28',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/28',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/04/28',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/05',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/05',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/05',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/12',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/12',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/12',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/19',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/19',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/19',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/26',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/26',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/05/26',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/02',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/02',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/02',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/09',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/09',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/09',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/16',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/16',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/16',14,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/23',12,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/23',13,'115200002')
INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],[rent_time],[rent_no]) VALUES(110,'2027/06/23',14,'115200002')
commit transaction
-- batch --
select b.dep_code from ACADEMIC..tbZT_DEPYEAR a join  ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent) where a.dep_code='TC__' and a.year=115
-- batch --
select a.year, a.location, b.dep_code, b.s1_class      ,case b.DEP_ABBREV        when '' then b.dep_name else replace(replace(replace(b.DEP_ABBREV,'碩士班一般組','一般組'),'博士班一般組','一般組'),'博士班國際組','國際組')      end     +case b.D_TYPE when 'B' then '(學)'when 'M' then '(碩)'when 'P' then '(博)'end as dep_name1    ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent) where a.year=115 and a.dep_code='CS__' and b.d_type in ('B','M','P')
-- batch --
select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, a.location, b.dep_code ,b.s1_class, case b.DEP_ABBREV when '' then b.dep_name else case b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組'  when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=115 and b.d_type in ('B','M','P','G') order by a.dep_name
-- batch --
    SELECT RSUBJ_SERNO,LTRIM(CONVERT(VARCHAR(3),YEAR))+S_NAME+MUST+'學分數'+convert(varchar(3),CREDIT) AS S_NAME FROM VELM_DBASE..SEMESUBJECT WHERE SUBJECT_ID+CONVERT(VARCHAR(3),YEAR) in (     SELECT          SUBJECT_ID+LTRIM(CONVERT(VARCHAR(3),MAX(YEAR)))   FROM                     VELM_DBASE..SEMESUBJECT where             DEPARTMENT in                          (SELECT DISTINCT                                   substring([depyr_codeb],1,4)                                FROM      [ACADEMIC].[dbo].[tbZT_depyr_year_trace]                            where SUBSTRING(depyr_codea,1,4) in ('CS__'))      AND            Term_id='1'  AND status<>'1'and YEAR BETWEEN '112'AND'115'
 group by   SUBJECT_ID) ORDER BY YEAR DESC,S_NAME
-- batch --
select * from velm_dbase..rule_general_sphere where sphere_flag='T'
-- batch --
SELECT RSUBJ_SERNO,SUBJECT_GROUP, DEPYR_CODE, SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,isnull(program_id,-1) as program_id, isnull(SUBJECT_SYSNO,-1) as SUBJECT_SYSNO,PRE_DEPYRCODE,IsEval,status, IsExpand, isnull(FromYear,0) as FromYear, isnull(FromDEP,'') as FromDEP, isnull(salarygroup, 0) as salarygroup, isnull(evalgroup, 0) as evalgroup,CRS_DEPYR_CODE,Term_id,TERM,SUBJECT_ID_SEC,rule_rel,SUBJ_KIND  FROM VELM_DBASE..SEMESUBJECT
where DEPARTMENT='CS__'
 and YEAR=115 and SEMESTER=2
and status<>1
ORDER BY SUBSTRING(WORK_PLACE,1,1) DESC,SUBSTRING(WORK_PLACE,2,100),subject_id
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115295478 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115295478 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100033 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100033 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115234445 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115234445 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100042 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100042 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115270213 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115270213 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100045 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100045 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115211483 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115211483 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100046 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100046 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115211483 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115211483 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100055 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100055 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115231824 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115231824 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100056 and depyr_code='CS__115M1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100056 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115200001 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115200001 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100032 and depyr_code='CS__114B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100032 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115240998 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115240998 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100035 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100035 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115241734 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115241734 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100040 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100040 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115282976 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115282976 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100048 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100048 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115213188 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115213188 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100010 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100010 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115229234 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115229234 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100039 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100039 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115235467 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115235467 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100054 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100054 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115224706 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115224706 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100036 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100036 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115232692 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115232692 order by room_id_no,weekday,classno
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115232692 order by seq
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115232692 order by seq
-- batch --
select pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where SUBJECT_GROUP=115232692 order by seq
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115234751 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115234751 order by room_id_no,weekday,classno
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115234751 order by seq
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115234751 order by seq
-- batch --
select pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where SUBJECT_GROUP=115234751 order by seq
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115266884 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115266884 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100053 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100053 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115289091 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115289091 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100034 and depyr_code='CS__115P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100034 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115227346 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115227346 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100043 and depyr_code='CS__115P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100043 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115285960 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115285960 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100050 and depyr_code='CS__115P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100050 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115257643 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115257643 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100051 and depyr_code='CS__115P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100051 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115299946 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115299946 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100058 and depyr_code='CS__115P1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100058 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
