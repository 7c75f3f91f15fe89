-- batch --
SELECT LINETYPE, SUBJ_CODE, CONTENT,ENG_NAME, DEP_CLASS, DEPYR_CODE, GC_TYPE, EP_TYPE FROM VELM_DBASE..SUBJ_DESG_101
WHERE (SYEAR=101)
AND (depyr_code='CS__101B1')
AND (LINETYPE LIKE 'SUBJ%')
ORDER BY DEP_CLASS DESC,CONTENT
-- batch --
select c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype from VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on a.depyr_code=b.depyr_code join VELM_DBASE..rule_subject c on b.subject_sysno=c.subject_sysno where a.rule_year=101 and a.depyr_code='CS__101B1' and a.program_id=b.program_id and b.subject_sysno = c.subject_sysno group by c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype order by subject_id
