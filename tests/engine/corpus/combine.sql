-- Combined-class groups: the values the group list and the reads of picking and joining are checked
-- against; those statements are composed by the client's code in test_client_statements.cpp.

-- @value COMBINED_GROUPS = select count(*) from (select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where YEAR=115 and SEMESTER=2 group by SUBJECT_GROUP having count(*)>1)
-- @value CANCELLED_SERIAL = select min(RSUBJ_SERNO) from VELM_DBASE.SEMESUBJECT where YEAR=115 and SEMESTER=2 and status=1
