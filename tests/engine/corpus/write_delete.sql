-- Deleting an offering: the offering, its child rows and rentals go, its course selections move to
-- filter_sele. The batch (delete_offering) is a case of test_client_statements.cpp.

-- @value EDU_SELECTED = select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT s where DEPARTMENT='EDU_' and YEAR=115 and SEMESTER=2 and SUBJECT_GROUP=RSUBJ_SERNO and exists (select 1 from VELM_DBASE.SUBJSELE_CURRENT c where c.rsubj_serno=s.RSUBJ_SERNO) order by RSUBJ_SERNO limit 1

-- Read back after the deletion: the selections are in filter_sele now.
-- @case delete_offering_moved_selections | columns: ? | rows: 1 | after: delete_offering
select count(*) from velm_dbase..filter_sele where rsubj_serno={EDU_SELECTED} and filt_comment='開課刪除'
