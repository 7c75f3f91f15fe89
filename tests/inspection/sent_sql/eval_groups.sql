-- batch --
select eval_id, descrip from VELM_DBASE..SEMEEVALGROUP
