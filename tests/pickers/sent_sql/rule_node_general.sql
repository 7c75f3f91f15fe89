-- batch --
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident from VELM_DBASE..rule_program_basic a, VELM_DBASE..rule_program_relation b, VELM_DBASE..rule_subject c where a.rule_year=115 and a.depyr_code='GC__115B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident order by c.subject_id
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100126 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100126 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100127 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100127 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100128 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100128 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100129 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100129 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100130 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100130 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100131 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100131 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100132 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100132 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100133 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100133 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100134 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100134 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100135 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100135 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100136 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100136 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100137 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100137 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100138 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100138 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100139 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100139 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100140 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100140 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100141 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100141 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100142 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100142 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100143 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100143 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100144 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100144 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100145 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100145 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100146 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100146 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100147 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100147 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100148 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100148 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100149 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100149 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100150 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100150 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100151 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100151 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100152 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100152 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100153 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100153 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100154 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100154 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100155 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100155 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100156 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100156 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100157 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100157 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100158 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100158 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100159 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100159 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100160 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100160 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100161 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100161 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100162 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100162 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100163 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100163 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100164 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100164 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100165 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100165 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100166 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100166 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100167 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100167 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100168 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100168 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100169 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100169 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100170 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100170 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100171 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100171 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100172 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100172 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100173 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100173 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100174 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100174 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100175 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100175 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100176 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100176 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100177 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100177 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100178 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100178 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100179 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100179 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100180 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100180 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100181 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100181 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100182 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100182 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100183 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100183 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100184 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100184 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100185 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100185 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100186 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100186 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100187 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100187 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100188 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100188 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100189 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100189 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100190 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100190 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100191 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100191 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100192 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100192 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100193 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100193 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100194 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100194 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100195 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100195 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100196 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100196 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
-- batch --
select pre_type, pre_subject_name, pre_subject_sysno from VELM_DBASE..vwRule_Subject_Previous where subject_sysno=100197 and depyr_code='GC__115B1' group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno
-- batch --
select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, VELM_DBASE..rule_general_sphere b where a.subject_sysno=100197 and a.dep_id in ('GC__','LB__','LC__','PEC_','CLC_') and a.across_sphere=b.sphere_id order by sphere_default desc
