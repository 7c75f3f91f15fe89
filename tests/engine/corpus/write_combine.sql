-- Joining two single offerings into one group and separating them again: the batches are cases of
-- test_client_statements.cpp, run before the read-backs here that name them.

-- @value JOIN_HEAD = select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT s where DEPARTMENT='EDU_' and YEAR=115 and SEMESTER=2 and status=2 and SUBJECT_GROUP=RSUBJ_SERNO and exists (select 1 from GADEP.RMR_Rent_master r where r.SUBJECT_GROUP=s.SUBJECT_GROUP) and not exists (select 1 from VELM_DBASE.SUBJSELE_CURRENT c where c.rsubj_serno=s.RSUBJ_SERNO) and not exists (select 1 from VELM_DBASE.SUBJSELE_HISTORY h where h.rsubj_serno=s.RSUBJ_SERNO) order by RSUBJ_SERNO limit 1 offset 4
-- @value JOIN_MEMBER = select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT s where DEPARTMENT='EDU_' and YEAR=115 and SEMESTER=2 and status=2 and SUBJECT_GROUP=RSUBJ_SERNO and exists (select 1 from GADEP.RMR_Rent_master r where r.SUBJECT_GROUP=s.SUBJECT_GROUP) and not exists (select 1 from VELM_DBASE.SUBJSELE_CURRENT c where c.rsubj_serno=s.RSUBJ_SERNO) and not exists (select 1 from VELM_DBASE.SUBJSELE_HISTORY h where h.rsubj_serno=s.RSUBJ_SERNO) order by RSUBJ_SERNO limit 1 offset 5
-- @value HEAD_RENT = select min(rent_no) from GADEP.RMR_Rent_master where SUBJECT_GROUP={JOIN_HEAD}
-- @value HEAD_RENTS = select count(*) from GADEP.RMR_Rent_master where SUBJECT_GROUP={JOIN_HEAD}
-- @value COMBINED_GROUPS_JOINED = select {COMBINED_GROUPS}+1
