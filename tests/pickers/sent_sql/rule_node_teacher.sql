-- batch --
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_must_sele, b.subject_sysno, c.subject_eptype,b.ident from VELM_DBASE..rule_program_basic a, VELM_DBASE..rule_program_relation b, VELM_DBASE..rule_subject c where a.rule_year=115 and a.depyr_code='TEE_115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_must_sele, b.subject_sysno, c.subject_eptype,b.ident order by c.subject_id
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100301 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100301 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100303 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100303 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100304 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100304 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100308 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100308 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100311 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100311 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100305 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100305 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100306 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100306 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100302 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100302 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100307 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100307 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100309 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100309 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100310 and depyr_code='TEE_115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100310 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
