-- An offering's own rows, the queries around its insert and update and the four room checks of the save.
-- The statements the client's code composes (the offering's rows, the room checks) are cases of
-- test_client_statements.cpp with these values.

-- @value TEACHER_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMETEACHER group by SUBJECT_GROUP order by count(*) desc, SUBJECT_GROUP limit 1
-- @value TEACHER_ROWS = select count(*) from VELM_DBASE.SEMETEACHER where SUBJECT_GROUP={TEACHER_GROUP}
-- @value ROOM_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMECLASSROOM where room_id_no>0 group by SUBJECT_GROUP order by count(*) desc, SUBJECT_GROUP limit 1
-- @value ROOM_ROWS = select count(*) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP={ROOM_GROUP}
-- @value GC_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMEGC_FIELD group by SUBJECT_GROUP order by count(*) desc, SUBJECT_GROUP limit 1
-- @value GC_ROWS = select count(*) from VELM_DBASE.SEMEGC_FIELD where SUBJECT_GROUP={GC_GROUP}
-- @value PRESUBJ_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMEOLD_PRESUBJ group by SUBJECT_GROUP order by count(*) desc, SUBJECT_GROUP limit 1
-- @value PRESUBJ_ROWS = select count(*) from VELM_DBASE.SEMEOLD_PRESUBJ where SUBJECT_GROUP={PRESUBJ_GROUP}
-- @value SPHERE_SYSNO = select subject_sysno from VELM_DBASE.rule_subject_sphere where dep_id in ('GC__','LB__','LC__','PEC_','CLC_') group by subject_sysno order by count(*) desc, subject_sysno limit 1
-- @value SPHERE_ROWS = select count(*) from VELM_DBASE.rule_subject_sphere a join VELM_DBASE.rule_general_sphere b on a.across_sphere=b.sphere_id where a.subject_sysno={SPHERE_SYSNO} and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_')
-- @value PREV_SYSNO = select min(subject_sysno) from VELM_DBASE.vwRule_Subject_Previous where depyr_code like '%115B1'
-- @value PREV_DEPYR = select min(depyr_code) from VELM_DBASE.vwRule_Subject_Previous where subject_sysno={PREV_SYSNO} and depyr_code like '%115B1'
-- @value TAKEN_CODE = select min(SUBJECT_ID) from VELM_DBASE.SEMESUBJECT where YEAR=115 and SEMESTER=2
-- A CS__ offering of the semester with a real room and a known teacher, and one of its slots.
-- @value SLOT_SERIAL = select min(s.RSUBJ_SERNO) from VELM_DBASE.SEMESUBJECT s join VELM_DBASE.SEMECLASSROOM c on c.SUBJECT_GROUP=s.SUBJECT_GROUP join VELM_DBASE.SEMETEACHER t on t.SUBJECT_GROUP=s.SUBJECT_GROUP where s.DEPARTMENT='CS__' and s.YEAR=115 and s.SEMESTER=2 and s.status<>1 and c.room_id_no>0 and t.TCHER_NO>0
-- @value SLOT_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO={SLOT_SERIAL}
-- @value SLOT_ROOM = select min(room_id_no) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP={SLOT_GROUP} and room_id_no>0
-- @value SLOT_WEEKDAY = select min(weekday) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP={SLOT_GROUP} and room_id_no={SLOT_ROOM}
-- @value SLOT_PERIOD = select min(classno) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP={SLOT_GROUP} and room_id_no={SLOT_ROOM} and weekday={SLOT_WEEKDAY}
-- @value SLOT_TEACHER = select min(TCHER_NO) from VELM_DBASE.SEMETEACHER where SUBJECT_GROUP={SLOT_GROUP} and TCHER_NO>0
-- @value OTHER_ROOM = select min(room_id_no) from GADEP.RMR_Room_master where room_id_no<>{SLOT_ROOM}
-- @value SHARING_ROWS = select count(*) from VELM_DBASE.SEMECLASSROOM a join VELM_DBASE.SEMESUBJECT b on a.SUBJECT_GROUP=b.SUBJECT_GROUP where b.YEAR=115 and b.SEMESTER=2 and b.status<>1 and a.room_id_no={SLOT_ROOM} and a.weekday={SLOT_WEEKDAY} and a.classno={SLOT_PERIOD}
-- @value TEACHER_TIME_ROWS = select count(*) from VELM_DBASE.SEMESUBJECT A join VELM_DBASE.SEMETEACHER B on A.SUBJECT_GROUP=B.SUBJECT_GROUP join VELM_DBASE.SEMECLASSROOM C on A.SUBJECT_GROUP=C.SUBJECT_GROUP where A.YEAR=115 and A.SEMESTER=2 and A.status<>1 and B.TCHER_NO={SLOT_TEACHER} and C.classno={SLOT_PERIOD} and C.weekday={SLOT_WEEKDAY} and C.room_id_no<>{OTHER_ROOM}
-- @value TEACHER_TIME_OTHER_ROWS = select count(*) from VELM_DBASE.SEMESUBJECT A join VELM_DBASE.SEMETEACHER B on A.SUBJECT_GROUP=B.SUBJECT_GROUP join VELM_DBASE.SEMECLASSROOM C on A.SUBJECT_GROUP=C.SUBJECT_GROUP where A.YEAR=115 and A.SEMESTER=2 and A.status<>1 and B.TCHER_NO={SLOT_TEACHER} and C.classno={SLOT_PERIOD} and C.weekday={SLOT_WEEKDAY} and C.room_id_no<>{OTHER_ROOM} and A.RSUBJ_SERNO<>{SLOT_SERIAL}
-- A rental of the semester made for another purpose than the timetable, and one of its periods.
-- @value RENT_NO = select min(A.rent_no) from GADEP.RMR_Rent_master A join GADEP.RMR_Rent_list B on A.rent_no=B.rent_no where ifnull(A.rem,'')<>'課表轉檔' and ifnull(A.rent_status,'')<>'取消' and B.rent_date between (select SDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2) and (select EDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2)
-- @value RENT_ROOM = select room_id_no from GADEP.RMR_Rent_master where rent_no='{RENT_NO}'
-- @value RENT_PERIOD = select min(rent_time)-5 from GADEP.RMR_Rent_list where rent_no='{RENT_NO}'
-- @value RENT_WEEKDAY = select cast(strftime('%w', min(rent_date)) as integer) from GADEP.RMR_Rent_list where rent_no='{RENT_NO}'
-- @value RENT_CONFLICTS = select count(*) from GADEP.RMR_Rent_master A join GADEP.RMR_Rent_list B on A.rent_no=B.rent_no join GADEP.RMR_Room_master C on A.room_id_no=C.room_id_no where A.room_id_no={RENT_ROOM} and B.rent_time-5={RENT_PERIOD} and ifnull(A.rem,'')<>'課表轉檔' and ifnull(A.rent_status,'')<>'取消' and cast(strftime('%w', B.rent_date) as integer)={RENT_WEEKDAY} and B.rent_date between (select SDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2) and (select EDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2)

-- @case new_serial_check | columns: ? | rows: 1
select count(*) from VELM_DBASE..SEMESUBJECT where (RSUBJ_SERNO={SLOT_SERIAL}) or (SUBJECT_GROUP={SLOT_SERIAL})

-- @case new_rent_no_check | columns: ? | rows: 1
select count(*) from GADEP..RMR_Rent_master where (rent_no='{RENT_NO}') or (rent_no='{RENT_NO}')

-- @case insert_duplicate_check_taken | columns: NAME,? | rows: 1
select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID='{TAKEN_CODE}' and year=115 and semester=2 group by B.NAME

-- @case insert_duplicate_check_free | columns: NAME,? | rows: 0
select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID='EDU_9001A' and year=115 and semester=2 group by B.NAME

-- @case rental_window | columns: SDATE,EDATE,? | rows: 1
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='115' and SEME='2'group by [SDATE],[EDATE]

-- @case rental_window_missing | columns: SDATE,EDATE,? | rows: 0
SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR='101' and SEME='1'group by [SDATE],[EDATE]
