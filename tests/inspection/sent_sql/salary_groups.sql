-- batch --
select salary_id, descrip from VELM_DBASE..SEMESALARYGROUP
