-- The look-up windows: rooms, teachers, curriculum rules, department-year trees and featured items.

-- @value ROOM_LOCATION = select location from GADEP.RMR_Room_master where room_id_no={SLOT_ROOM}
-- @value ROOM_BUILDING = select bld_name from GADEP.RMR_Room_master where room_id_no={SLOT_ROOM}
-- @value BUILDINGS_OF_LOCATION = select count(distinct bld_name) from GADEP.RMR_Room_master where location={ROOM_LOCATION}
-- @value BUILDINGS_1 = select count(distinct bld_name) from GADEP.RMR_Room_master where location=1
-- @value BUILDINGS_2 = select count(distinct bld_name) from GADEP.RMR_Room_master where location=2
-- @value ROOMS_OF_BUILDING = select count(*) from GADEP.RMR_Room_master where bld_name='{ROOM_BUILDING}' and location={ROOM_LOCATION}
-- @value COLLEGES = select count(*) from VELM_DBASE.SUB_CLASS where DEP_LEVEL=10
-- @value CS_COLLEGE_SER = select parent from VELM_DBASE.SUB_CLASS where CLASS_ID='CS__'
-- @value COLLEGE_DEPARTMENTS = select count(*) from VELM_DBASE.SUB_CLASS where DEP_LEVEL in (20,21,22,32) and parent={CS_COLLEGE_SER}
-- @value TREE_NODES = select count(*) from ACADEMIC.tbZT_DEPYEAR where year=115
-- @value TAKEN_ROWS = select count(*) from VELM_DBASE.SEMECLASSROOM a join VELM_DBASE.SEMESUBJECT b on a.SUBJECT_GROUP=b.SUBJECT_GROUP left join VELM_DBASE.SEMETEACHER t on t.SUBJECT_GROUP=a.SUBJECT_GROUP where b.YEAR=115 and b.SEMESTER=2 and b.status<>1 and a.SUBJECT_GROUP<>{SLOT_GROUP} and a.room_id_no={SLOT_ROOM}
-- @value TAKEN_ROWS_NEW = select count(*) from VELM_DBASE.SEMECLASSROOM a join VELM_DBASE.SEMESUBJECT b on a.SUBJECT_GROUP=b.SUBJECT_GROUP left join VELM_DBASE.SEMETEACHER t on t.SUBJECT_GROUP=a.SUBJECT_GROUP where b.YEAR=115 and b.SEMESTER=2 and b.status<>1 and a.room_id_no={SLOT_ROOM}
-- @value SUBITEMS_9 = select count(*) from VELM_DBASE.SEMECDIOSUBITEM where cdiosysno=9

-- @case rule_tree | columns: depyr_id1,s1_class,dep_name1,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,d_order,depyr_code,dep_code,location,s1_class,year | rows: {TREE_NODES}
select  d1.depyr_id as depyr_id1, d1.s1_class  , d1.dep_name+CASE isnull(d1.D_TYPE,'')WHEN 'B'THEN '(學)'WHEN 'M'THEN '(碩)'WHEN 'P'THEN '(博)'else ''END AS dep_name1 ,case when d1.dep_name= '國際組' then  dep_abbrev+d1.DEP_NAME when d1.DEP_NAME='資工組' then  dep_abbrev+d1.DEP_NAME+ case d1.D_TYPE when 'B' then '(學)'when 'M' then '(碩)'when 'P' then '(博)' end else d1.dep_name    end dep_name1,case when d1.DEP_NAME='資工組' then  d1.DEP_ABBREV  +case d1.D_TYPE when 'B'then '(學)'when 'M' then '(碩)'when 'P' then '(博)'end else case d1.DEP_NAME when '' then d1.DEP_ABBREV  when '臺灣區域研究組' then  d1.DEP_NAME when '亞太區域研究組(全英授課)' then  d1.DEP_NAME  else  case when d1.DEP_ABBREV ='' then case d1.D_TYPE+d1.DEP_NAME    when 'B一般組' then '學士班一般組'   when 'M一般組' then '碩士班一般組'   when 'P一般組' then '博士班一般組'   when 'M國際組' then '碩士班國際組'    else  d1.DEP_NAME     end  else d1.DEP_ABBREV end end end as dep_abbrev  ,d1.d_type, d1.dep_level ,d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location ,d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=115 order by d1.dep_level,parent,d.d_order,d1.dorder

-- @case rule_tree_granted_units | columns: depyr_id1,s1_class,dep_name1,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,d_order,depyr_code,dep_code,location,s1_class,year | rows: >0
select  d1.depyr_id as depyr_id1, d1.s1_class  , d1.dep_name+CASE isnull(d1.D_TYPE,'')WHEN 'B'THEN '(學)'WHEN 'M'THEN '(碩)'WHEN 'P'THEN '(博)'else ''END AS dep_name1 ,case when d1.dep_name= '國際組' then  dep_abbrev+d1.DEP_NAME when d1.DEP_NAME='資工組' then  dep_abbrev+d1.DEP_NAME+ case d1.D_TYPE when 'B' then '(學)'when 'M' then '(碩)'when 'P' then '(博)' end else d1.dep_name    end dep_name1,case when d1.DEP_NAME='資工組' then  d1.DEP_ABBREV  +case d1.D_TYPE when 'B'then '(學)'when 'M' then '(碩)'when 'P' then '(博)'end else case d1.DEP_NAME when '' then d1.DEP_ABBREV  when '臺灣區域研究組' then  d1.DEP_NAME when '亞太區域研究組(全英授課)' then  d1.DEP_NAME  else  case when d1.DEP_ABBREV ='' then case d1.D_TYPE+d1.DEP_NAME    when 'B一般組' then '學士班一般組'   when 'M一般組' then '碩士班一般組'   when 'P一般組' then '博士班一般組'   when 'M國際組' then '碩士班國際組'    else  d1.DEP_NAME     end  else d1.DEP_ABBREV end end end as dep_abbrev  ,d1.d_type, d1.dep_level ,d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location ,d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=115 and dep_code in ('CS__','CM__','GC__','TH__') order by d1.dep_level,parent,d.d_order,d1.dorder

-- @case rule_tree_one_unit | columns: depyr_id1,s1_class,dep_name1,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,d_order,depyr_code,dep_code,location,s1_class,year | rows: >0
select  d1.depyr_id as depyr_id1, d1.s1_class  , d1.dep_name+CASE isnull(d1.D_TYPE,'')WHEN 'B'THEN '(學)'WHEN 'M'THEN '(碩)'WHEN 'P'THEN '(博)'else ''END AS dep_name1 ,case when d1.dep_name= '國際組' then  dep_abbrev+d1.DEP_NAME when d1.DEP_NAME='資工組' then  dep_abbrev+d1.DEP_NAME+ case d1.D_TYPE when 'B' then '(學)'when 'M' then '(碩)'when 'P' then '(博)' end else d1.dep_name    end dep_name1,case when d1.DEP_NAME='資工組' then  d1.DEP_ABBREV  +case d1.D_TYPE when 'B'then '(學)'when 'M' then '(碩)'when 'P' then '(博)'end else case d1.DEP_NAME when '' then d1.DEP_ABBREV  when '臺灣區域研究組' then  d1.DEP_NAME when '亞太區域研究組(全英授課)' then  d1.DEP_NAME  else  case when d1.DEP_ABBREV ='' then case d1.D_TYPE+d1.DEP_NAME    when 'B一般組' then '學士班一般組'   when 'M一般組' then '碩士班一般組'   when 'P一般組' then '博士班一般組'   when 'M國際組' then '碩士班國際組'    else  d1.DEP_NAME     end  else d1.DEP_ABBREV end end end as dep_abbrev  ,d1.d_type, d1.dep_level ,d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location ,d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=115 and dep_code='TH__' order by d1.dep_level,parent,d.d_order,d1.dorder

-- @case rule_old_rules | columns: LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,DEPYR_CODE,GC_TYPE,EP_TYPE | rows: >0
SELECT LINETYPE, SUBJ_CODE, CONTENT,ENG_NAME, DEP_CLASS, DEPYR_CODE, GC_TYPE, EP_TYPE FROM VELM_DBASE..SUBJ_DESG_115
WHERE (SYEAR=115)
AND (depyr_code='LB__115B1')
AND (LINETYPE LIKE 'SUBJ%')
ORDER BY DEP_CLASS DESC,CONTENT

-- @case rule_general_education | columns: subject_id,subject_name,subject_engname,subject_credit,across_sphere_id,subject_must_sele,subject_sysno,ident | rows: >0
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident from VELM_DBASE..rule_program_basic a, VELM_DBASE..rule_program_relation b, VELM_DBASE..rule_subject c where a.rule_year=115 and a.depyr_code='GC__115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident order by c.subject_id

-- @case rule_teacher_training | columns: subject_id,subject_name,subject_engname,subject_credit,subject_must_sele,subject_sysno,subject_eptype,ident
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_must_sele, b.subject_sysno, c.subject_eptype,b.ident from VELM_DBASE..rule_program_basic a, VELM_DBASE..rule_program_relation b, VELM_DBASE..rule_subject c where a.rule_year=115 and a.depyr_code='TH__115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_must_sele, b.subject_sysno, c.subject_eptype,b.ident order by c.subject_id

-- @case rule_program | columns: subject_id,subject_name,subject_engname,subject_credit,subject_level,across_sphere_id,subject_must_sele,subject_sysno,ident,subject_eptype | rows: >0
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype from VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on a.depyr_code=b.depyr_code join VELM_DBASE..rule_subject c on b.subject_sysno=c.subject_sysno where a.rule_year=115 and a.depyr_code='CS__115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype order by subject_id

-- @case rule_group_parent_kind | columns: D_TYPE | rows: 1
  select b.D_TYPE   from ACADEMIC..tbZT_DEPYEAR as a inner join ACADEMIC..tbZT_DEPYEAR as b on a.PARENT=b.DEPYR_ID where a.YEAR=115 and a.DEPYR_CODE='{STUDY_GROUP}'

-- @case rule_grading_method | columns: S,U,I | rows: 1
SELECT S,U,I from velm_dbase..seme_sui_basic where subject_id='{SUI_CODE}'

-- @case belong_tree | columns: depyr_id1,s1_class,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,d_order,depyr_code,dep_code,location,s1_class,year | rows: >0
select  d1.depyr_id as depyr_id1, d1.s1_class ,case d1.dep_name when '國際組' then DEP_ABBREV else d1.dep_name end as dep_name1  ,case   d1.DEP_NAME     when '' then d1.DEP_ABBREV    when '博士班' then d1.DEP_NAME      when '碩士班' then d1.DEP_NAME     when '學士班' then d1.DEP_NAME     else  case DEP_ABBREV when '' then d1.DEP_NAME when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組' else DEP_ABBREV end     end as dep_abbrev     ,d1.d_type, d1.dep_level ,d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location ,d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=115  and d.d_type <>'G'  order by d1.dep_level,parent,d.d_order,d1.dorder

-- @case syllabus_tree | columns: depyr_id1,s1_class,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,d_order,depyr_code,dep_code,location,s1_class,year | rows: {TREE_NODES}
select  d1.depyr_id as depyr_id1, d1.s1_class ,case d1.dep_name when '國際組' then DEP_ABBREV else d1.dep_name  end as dep_name1  ,case   d1.DEP_NAME     when '' then d1.DEP_ABBREV    when '博士班' then d1.DEP_NAME      when '碩士班' then d1.DEP_NAME     when '學士班' then d1.DEP_NAME      else case  DEP_ABBREV when '' then d1.DEP_NAME when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組' else DEP_ABBREV end   end as dep_abbrev  ,d1.d_type, d1.dep_level ,d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location ,d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=115 order by d1.dep_level,parent,d.d_order,d1.dorder

-- @case featured_items | columns: CDIOITEM | rows: >0
select CDIOITEM FROM VELM_DBASE..SEMECDIOITEM 

-- @case featured_subitems_all | columns: CDIOsubITEM | rows: {SUBITEM_ROWS}
select CDIOsubITEM FROM VELM_DBASE..SEMECDIOSUBITEM 

-- @case featured_subitems_sustainability | columns: CDIOSUBITEM | rows: {SUBITEMS_9}
select CDIOSUBITEM FROM VELM_DBASE..SEMECDIOSUBITEM where cdiosysno=9 
