-- A department's course list, the editor's department-year lists and what opening and saving an
-- offering read. The statements the client's code composes (the list, the editor's lists and what
-- opening an offering reads) are cases of test_client_statements.cpp with these values; here are those
-- of the save still to come.

-- The working semester is the demo design semester 115-2, the department CS__ (computer science).
-- @value COURSES_ALL = select count(*) from VELM_DBASE.SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2
-- @value COURSES_OPEN = select count(*) from VELM_DBASE.SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2 and status<>1
-- @value CLASS_TYPES = select count(*) from ACADEMIC.tbZT_DEPYEAR a join ACADEMIC.tbZT_DEPYEAR b on a.depyr_id=b.parent where a.year=115 and a.dep_code='CS__' and b.d_type in ('B','M','P')
-- @value FEATURED_SERIAL = select RSUBJ_SERNO from VELM_DBASE.SEMECDIO join VELM_DBASE.SEMESUBJECT using (RSUBJ_SERNO) where YEAR=115 and SEMESTER=2 group by RSUBJ_SERNO order by count(*) desc, RSUBJ_SERNO limit 1
-- @value FEATURED_COUNT = select count(*) from VELM_DBASE.SEMECDIO where RSUBJ_SERNO={FEATURED_SERIAL}
-- @value SUBITEM_SERIAL = select RSUBJ_SERNO from VELM_DBASE.SEMESUBCDIO join VELM_DBASE.SEMESUBJECT using (RSUBJ_SERNO) where YEAR=115 and SEMESTER=2 group by RSUBJ_SERNO order by count(*) desc, RSUBJ_SERNO limit 1
-- @value SUBITEM_COUNT = select count(*) from VELM_DBASE.SEMESUBCDIO where RSUBJ_SERNO={SUBITEM_SERIAL}
-- @value SUI_SERIAL = select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT where S='T' and U='T' and I='T' order by RSUBJ_SERNO limit 1
-- @value SUI_CODE = select min(subject_id) from VELM_DBASE.seme_sui_basic where S='T' and U='T' and I='T'
-- @value OLD_RULE_YEAR = select min(fromyear) from VELM_DBASE.SEMESUBJECT where SUBJECT_SYSNO=-1 and fromyear<102
-- @value OLD_RULE_CODE8 = select substr(min(SUBJ_CODE),1,8) from VELM_DBASE.SUBJ_DESG_{OLD_RULE_YEAR} where LINETYPE like 'SUBJ%' and SYEAR={OLD_RULE_YEAR}
-- @value RULE_SYSNO = select min(subject_sysno) from VELM_DBASE.rule_subject
-- @value COMBINED_GROUP = select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where YEAR=115 and SEMESTER=2 group by SUBJECT_GROUP having count(*)>1 order by count(*) desc, SUBJECT_GROUP limit 1
-- @value COMBINED_SIZE = select count(*) from VELM_DBASE.SEMESUBJECT where SUBJECT_GROUP={COMBINED_GROUP}
-- @value CS_CODE8 = select substr(min(SUBJECT_ID),1,8) from VELM_DBASE.SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2
-- @value STUDY_GROUP = select depyr_code from ACADEMIC.tbZT_DEPYEAR where d_type='G' and year=115 order by depyr_code limit 1

-- @case save_combined_class_members | columns: SUBJECT_GROUP,subject_id | rows: {COMBINED_SIZE}
select  SUBJECT_GROUP,subject_id from VELM_DBASE..SEMESUBJECT    where SUBJECT_GROUP={COMBINED_GROUP}

-- @case save_code_reuse | columns: YEAR,semester,s_name | rows: >0
SELECT YEAR,semester,s_name FROM VELM_DBASE..SEMESUBJECT WHERE substring(SUBJECT_ID,1,8)='{CS_CODE8}'

-- A study group (kind G) takes the kind of its parent class.
-- @case save_served_class_kind | columns: D_type | rows: 1
 SELECT  distinct ( select case  A.D_TYPE  when 'G' then B.D_TYPE  else  A.D_TYPE   end D_TYPE from  ACADEMIC..tbZT_DEPYEAR as A inner join  ACADEMIC..tbZT_DEPYEAR as B on A.PARENT=B.DEPYR_ID  WHERE A.DEPYR_CODE='{STUDY_GROUP}') as D_type FROM VELM_DBASE..SEMESUBJECT
