-- batch --
select descrip, salary_id from VELM_DBASE..SEMESALARYGROUP order by salary_id
-- batch --
select descrip, eval_id from VELM_DBASE..SEMEEVALGROUP order by eval_id
-- batch --
select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, a.location, b.dep_code ,b.s1_class,   case b.DEP_ABBREV     when '' then  b.dep_name      when '學士班' then  b.dep_name       when '碩士班' then  b.dep_name        when '博士班' then  b.dep_name       when '碩專班' then  b.dep_name     else case b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組' when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=115 and b.d_type in ('B','M','P','G') order by a.dep_name
-- batch --
SELECT NAME,CLASS_ID,COLLEGE,short_name FROM VELM_DBASE..SUB_CLASS WHERE CLASS_ID='CS__'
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
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115207779 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779 order by room_id_no,weekday,classno
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100032 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100032 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on (a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=115213188 order by seq
-- batch --
select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115213188 order by room_id_no,weekday,classno
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115213188 order by seq
-- batch --
select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=115213188 order by seq
-- batch --
select pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where SUBJECT_GROUP=115213188 order by seq
-- batch --
SELECT ITEM_VALUE FROM VELM_DBASE..SUBJSELE_CONFIG WHERE ITEM_NAME='課程設計資料修改設定'
