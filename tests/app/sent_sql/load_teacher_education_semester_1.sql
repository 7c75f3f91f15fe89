-- batch --
select descrip, salary_id from VELM_DBASE..SEMESALARYGROUP order by salary_id
-- batch --
select descrip, eval_id from VELM_DBASE..SEMEEVALGROUP order by eval_id
-- batch --
select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, a.location, b.dep_code ,b.s1_class,   case b.DEP_ABBREV     when '' then  b.dep_name      when '學士班' then  b.dep_name       when '碩士班' then  b.dep_name        when '博士班' then  b.dep_name       when '碩專班' then  b.dep_name     else case b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組' when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=115 and b.d_type in ('B','M','P','G') order by a.dep_name
-- batch --
SELECT NAME,CLASS_ID,COLLEGE,short_name FROM VELM_DBASE..SUB_CLASS WHERE CLASS_ID='TH__'
-- batch --
select b.dep_code from ACADEMIC..tbZT_DEPYEAR a join  ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent) where a.dep_code='TC__' and a.year=115
-- batch --
select a.year, a.location, a.dep_code, a.s1_class ,a.depyr_code, case a.DEP_ABBREV when '' then a.dep_name else a.DEP_ABBREV end as dep_name, a.d_type from ACADEMIC..tbZT_DEPYEAR a where a.year=115 and a.dep_code='TH__'
-- batch --
select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, a.location, b.dep_code ,b.s1_class, case b.DEP_ABBREV when '' then b.dep_name else case b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組'  when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=115 and b.d_type in ('B','M','P','G') order by a.dep_name
-- batch --
    SELECT RSUBJ_SERNO,LTRIM(CONVERT(VARCHAR(3),YEAR))+S_NAME+MUST+'學分數'+convert(varchar(3),CREDIT) AS S_NAME FROM VELM_DBASE..SEMESUBJECT WHERE SUBJECT_ID+CONVERT(VARCHAR(3),YEAR) in (     SELECT          SUBJECT_ID+LTRIM(CONVERT(VARCHAR(3),MAX(YEAR)))   FROM                     VELM_DBASE..SEMESUBJECT where             DEPARTMENT in                          (SELECT DISTINCT                                   substring([depyr_codeb],1,4)                                FROM      [ACADEMIC].[dbo].[tbZT_depyr_year_trace]                            where SUBSTRING(depyr_codea,1,4) in ('TH__'))      AND            Term_id='1'  AND status<>'1'and YEAR BETWEEN '112'AND'115'
 and YEAR <>'115'
 group by   SUBJECT_ID) ORDER BY YEAR DESC,S_NAME
-- batch --
select * from velm_dbase..rule_general_sphere where sphere_flag='T'
-- batch --
SELECT RSUBJ_SERNO,SUBJECT_GROUP, DEPYR_CODE, SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,isnull(program_id,-1) as program_id, isnull(SUBJECT_SYSNO,-1) as SUBJECT_SYSNO,PRE_DEPYRCODE,IsEval,status, IsExpand, isnull(FromYear,0) as FromYear, isnull(FromDEP,'') as FromDEP, isnull(salarygroup, 0) as salarygroup, isnull(evalgroup, 0) as evalgroup,CRS_DEPYR_CODE,Term_id,TERM,SUBJECT_ID_SEC,rule_rel,SUBJ_KIND  FROM VELM_DBASE..SEMESUBJECT
where DEPARTMENT='TH__'
 and YEAR=115 and SEMESTER=1
and status<>1
ORDER BY SUBSTRING(WORK_PLACE,1,1) DESC,SUBSTRING(WORK_PLACE,2,100),subject_id
-- batch --
SELECT ITEM_VALUE FROM VELM_DBASE..SUBJSELE_CONFIG WHERE ITEM_NAME='課程設計資料修改設定'
