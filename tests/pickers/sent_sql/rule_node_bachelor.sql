-- batch --
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype from VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on a.depyr_code=b.depyr_code join VELM_DBASE..rule_subject c on b.subject_sysno=c.subject_sysno where a.rule_year=115 and a.depyr_code='CS__115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype order by subject_id
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100011 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100011 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100012 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100012 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100026 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100026 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100032 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100032 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100035 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100035 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100040 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100040 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100048 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100048 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100007 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100007 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100014 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100014 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100015 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100015 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100021 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100021 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100025 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100025 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100027 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100027 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100036 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100036 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100037 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100037 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100041 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100041 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100047 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100047 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100052 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100052 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100053 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100053 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100009 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100009 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100010 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100010 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100024 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100024 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100039 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100039 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100044 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100044 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100049 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100049 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100054 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100054 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100016 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100016 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100018 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100018 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100019 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100019 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100020 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100020 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100028 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100028 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100038 and depyr_code='CS__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100038 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
