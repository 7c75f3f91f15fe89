-- batch --
select CDIOSUBITEM FROM VELM_DBASE..SEMECDIOSUBITEM where cdiosysno=9 
