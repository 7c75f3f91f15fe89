-- batch --
select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, a.location, b.dep_code ,b.s1_class, case b.DEP_ABBREV when '' then b.dep_name else case b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組'  when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=101 and b.d_type in ('B','M','P','G') order by a.dep_name
-- batch --
SELECT S,U,I from velm_dbase..seme_sui_basic where subject_id='CS__9101A'
