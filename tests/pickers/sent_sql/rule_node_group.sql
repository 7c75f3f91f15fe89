-- batch --
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype from VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on a.depyr_code=b.depyr_code join VELM_DBASE..rule_subject c on b.subject_sysno=c.subject_sysno where a.rule_year=115 and a.depyr_code='CS__115B1G1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype order by subject_id
-- batch --
  select b.D_TYPE   from ACADEMIC..tbZT_DEPYEAR as a inner join ACADEMIC..tbZT_DEPYEAR as b on a.PARENT=b.DEPYR_ID where a.YEAR=115 and a.DEPYR_CODE='CS__115B1G1'
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100007 and depyr_code='CS__115B1G1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100007 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
