-- batch --
SELECT NAME,CLASS_ID,COLLEGE,short_name FROM VELM_DBASE..SUB_CLASS WHERE CLASS_ID='CS__'
-- batch --
select a.RSUBJ_SERNO, a.SUBJECT_GROUP, a.SUBJECT_ID, a.S_NAME, a.DEPYR_CODE, isnull(d.dep_name, a.DEPYR_CODE) as class_name, a.WORK_PLACE, a.MUST, a.CREDIT, a.HOUR, a.LAB, a.status from VELM_DBASE..SEMESUBJECT a left join ACADEMIC..tbZT_DEPYEAR d on (a.DEPYR_CODE=d.depyr_code) where a.DEPARTMENT='CS__' and a.YEAR=115 and a.SEMESTER=2 and a.status<>1 order by a.DEPYR_CODE, a.SUBJECT_ID
-- batch --
select SUBJECT_GROUP, TCHER_NO, TCHER_NAME from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP in (select a.SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT a where a.DEPARTMENT='CS__' and a.YEAR=115 and a.SEMESTER=2 and a.status<>1) order by SUBJECT_GROUP, seq
-- batch --
select SUBJECT_GROUP, room_id_no, classroom, weekday, classno from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP in (select a.SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT a where a.DEPARTMENT='CS__' and a.YEAR=115 and a.SEMESTER=2 and a.status<>1) order by SUBJECT_GROUP, weekday, classno
-- batch --
select a.RSUBJ_SERNO, b.DEPARTMENT, b.SUBJECT_ID, isnull(d.dep_name, b.DEPYR_CODE) as class_name from VELM_DBASE..SEMESUBJECT a join VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP and a.RSUBJ_SERNO<>b.RSUBJ_SERNO) left join ACADEMIC..tbZT_DEPYEAR d on (b.DEPYR_CODE=d.depyr_code) where a.DEPARTMENT='CS__' and a.YEAR=115 and a.SEMESTER=2 and a.status<>1 and b.status<>1 order by a.RSUBJ_SERNO, b.DEPARTMENT, b.SUBJECT_ID
