-- batch --
update VELM_DBASE..SEMESUBJECT set status=5 where RSUBJ_SERNO=115207779
